/*
 * Tests derive from UiTest, build objects with its helpers and send input through the pointer
 * steps, which reach the event system by way of pointers(). While frames run, the event system
 * calls the handler scripts, and each handled event adds one text line to the journal for the test
 * to compare. Buttons take another path: their onClick holds calls made of a target's id and an
 * operation name, which lead to the methods Clicked registers.
 */
#pragma once
// A runtime with physics and an event system, a scene to put objects in, and scripts
// that write what pointers do to them into the journal.

#include <cstdio>
#include <string>

#include "engine/core/events.h"
#include "engine/core/fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "tests/support/pointer_steps.h"

namespace enginetest {

// %g drops trailing zeros and keeps six significant digits, so a whole pixel prints as "640", not
// "640.000000", and the expected texts can stay short.
inline std::string xy(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%g,%g", p.x, p.y);
    return text;
}

// "label:what x,y" for each pointer event; "#N" after it for pointers other than 0.
inline void notePointer(const std::string& label, const char* what, const PointerEvent& e) {
    // Label "d" dragged by pointer 1 at the centre gives "d:drag 640,360 #1"; the same event from
    // pointer 0 ends after the coordinates.
    std::string line = label + ":" + what + " " + xy(e.screen);
    if (e.pointer != 0) line += " #" + std::to_string(e.pointer);
    journal().push_back(line);
}

class Dragged : public Described<Dragged>, public DragHandler {
public:
    static constexpr const char* kTypeName = "Dragged";
    std::string label = "d";
    bool follow = false;  // moves its object under the pointer, as characters do
    bool failOnDrag = false;

    void beginDrag(const PointerEvent& e) override { notePointer(label, "begin", e); }
    void drag(const PointerEvent& e) override {
        // Noted before the throw, so the journal shows the drag arrived even when it then fails. A
        // failing drag does not move the object, whatever follow says.
        notePointer(label, "drag", e);
        if (failOnDrag) throw MissingReference("the seat is gone");
        if (follow) transform().setPosition(screenToWorld(runtime(), e.screen, 10));
    }
    void endDrag(const PointerEvent& e) override { notePointer(label, "end", e); }
};

class Pressed : public Described<Pressed>, public PressHandler {
public:
    static constexpr const char* kTypeName = "Pressed";
    std::string label = "p";

    void pointerDown(const PointerEvent& e) override { notePointer(label, "down", e); }
    void pointerHold(const PointerEvent& e) override { notePointer(label, "hold", e); }
    void pointerUp(const PointerEvent& e) override { notePointer(label, "up", e); }
};

// What buttons call.
class Clicked : public Described<Clicked> {
public:
    static constexpr const char* kTypeName = "Clicked";
    // The names given here are the texts a Call carries, so a new operation needs an entry here as
    // well as a method.
    static void describe(TypeBuilder<Clicked>& t) {
        t.operation("A", &Clicked::A).operation("B", &Clicked::B).operation("Who", &Clicked::Who);
        t.operation("Fail", &Clicked::Fail).operation("Count", &Clicked::Count);
    }
    std::string label = "c";
    int count = 0;

    void A() { journal().push_back(label + ":A"); }
    void B() { journal().push_back(label + ":B"); }
    // With nothing selected the line ends right after the equals sign, since the selected name is
    // then empty.
    void Who() { journal().push_back(label + ":selected=" + selectedObjectName(runtime())); }
    void Fail() { throw MissingReference("the door is gone"); }
    // Counts without writing to the journal, so a test that uses it has to look at the field.
    void Count() { ++count; }
};

class UiTest : public RuntimeTest, public testkit::PointerSteps {
protected:
    // The scene's builder adds nothing, so a test starts with an empty room, loaded before its
    // first object is made.
    UiTest() {
        rt.addSystem(physics);
        rt.addSystem(events);
        scenes.scenes["Room"] = [](Runtime&, Scene&, std::vector<GameObject*>&) {};
        rt.loadNow("Room");
    }
    // This body runs before the members are destroyed, and rt, which comes from a base class,
    // outlives them. Taking events out here keeps rt from holding a system that is already gone.
    ~UiTest() override { rt.removeSystem(events); }

    // With the stand-in camera a world unit is 72 pixels and the origin is at 640,360.
    Vec2 screenOf(Vec3 world) const { return View::main(rt).worldToScreen(world); }

    // The position is set after the parent and is local to it: {1, 0, 0} under a parent at x 2,
    // neither turned nor scaled, ends up at x 3. Without a parent it is the world position.
    GameObject& object(const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
        GameObject& o = rt.createObject(name, parent ? &parent->transform() : nullptr);
        o.transform().setLocalPosition(at);
        return o;
    }
    // A 1 x 1 image: 72 pixels square on the screen.
    static Image& image(GameObject& o) {
        Image& i = o.addComponent<Image>();
        i.shape.w = i.shape.h = 1;
        return i;
    }
    // The image gives the button its 1 x 1 area to press, so the object should not be given one
    // separately.
    static Button& button(GameObject& o, std::vector<Call> onClick) {
        image(o);
        Button& b = o.addComponent<Button>();
        b.onClick = std::move(onClick);
        return b;
    }
    static Dragged& dragged(GameObject& o, std::string label) {
        Dragged& d = o.addComponent<Dragged>();
        d.label = std::move(label);
        return d;
    }
    static Pressed& pressed(GameObject& o, std::string label) {
        Pressed& p = o.addComponent<Pressed>();
        p.label = std::move(label);
        return p;
    }
    static Clicked& clicked(GameObject& o, std::string label) {
        Clicked& c = o.addComponent<Clicked>();
        c.label = std::move(label);
        return c;
    }
    // The target is stored by id, so it has to exist before the call is built.
    static Call call(const GameObject& target, std::string operation) {
        return {{target.id(), -1}, std::move(operation)};
    }

    std::vector<std::string> missingReferences() const { return log.missingReferences(); }

    // Each input step is handled in the frame after it.
    PointerDriver& pointers() override { return events; }

    // Members of the fixture, so both are complete when the constructor's body hands them to rt.
    PhysicsWorld physics;
    EventSystem events;
};

}  // namespace enginetest
