#pragma once
// A room for the tests of the activities' draggable things: a scene written to a content
// folder of the test's own and loaded through the scene library onto a runtime with the
// real physics world, event system, animation system and a silent audio system. Input goes
// through the event system, as a finger's would.
//
// The canvas maps 100 pixels to a world unit; the camera shows 10 units from bottom to top.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/engine_types.h"
#include "engine/audio/audio_system.h"
#include "engine/content/scene_library.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animation_system.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/content_folder.h"
#include "game/register_types.h"

namespace activitytest {

using namespace engine;
using json = nlohmann::json;

constexpr float kPixelsPerUnit = 100;

inline json box(float w, float h) {
    return {{"type", "BoxCollider2D"}, {"size", {w, h}}};
}

// A named object at a canvas position with the given components.
inline json thing(const std::string& name, Vec2 at, json components = json::array()) {
    // `{box(60, 40)}` means one component, but clang takes the braces around a single json
    // as a copy of it, where GCC makes a list: a lone component becomes a list either way.
    if (components.is_object()) components = json::array({components});
    return {{"name", name}, {"id", name}, {"position", {at.x, at.y}}, {"components", components}};
}

class DragRoom : public ::testing::Test {
protected:
    DragRoom() {
        Log::add(log);
        registerEngineTypes();
        game::registerGameTypes();
        runtime.setSceneSource(&library);
        runtime.addSystem(physics);
        runtime.addSystem(events);
        runtime.addSystem(animation);
        runtime.addSystem(audio);
    }
    ~DragRoom() override { Log::remove(log); }

    // Loads a scene whose canvas holds `objects`, with `defaults` for the scripts' fields.
    void load(const json& objects, const json& defaults = json::object()) {
        const json scene = {
            {"defaults", defaults},
            {"objects",
             {{{"name", "Main Camera"},
               {"position", {0, 0, -10}},
               {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
              {{"name", "Canvas"}, {"id", "Canvas"}, {"scale", 0.01}, {"children", objects}}}}};
        content.write("scenes/Room.json", scene);
        ASSERT_TRUE(runtime.loadNow("Room")) << ::testing::PrintToString(log->texts());
        frames(2);
    }

    GameObject& object(const std::string& name) const {
        GameObject* found = runtime.findObject(name, true);
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    Transform& at(const std::string& name) const { return object(name).transform(); }
    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
    Rigidbody2D& body(const std::string& name) const {
        return object(name).getComponent<Rigidbody2D>();
    }
    std::string parentOf(const std::string& name) const {
        const Transform* parent = at(name).parent();
        return parent ? parent->gameObject().name() : "";
    }
    std::vector<std::string> missingReferences() const {
        std::vector<std::string> out;
        for (const std::string& line : log->texts())
            if (line.starts_with("missing reference:")) out.push_back(line);
        return out;
    }

    static Vec2 screenOf(Vec3 world) { return View::main().worldToScreen(world); }
    static Vec2 screenOfCanvas(Vec2 canvas) {
        return screenOf({canvas.x / kPixelsPerUnit, canvas.y / kPixelsPerUnit, 0});
    }

    // Input, each step handled in the frame after it.
    void press(Vec2 screen) {
        events.press(0, screen);
        frames(1);
    }
    void moveTo(Vec2 screen) {
        events.move(0, screen);
        frames(1);
    }
    void release() {
        events.release(0);
        frames(1);
    }
    // Takes hold of the object and carries it through the canvas points in turn, eight
    // moves to each, still held.
    void carry(GameObject& thing, const std::vector<Vec2>& through) {
        Vec2 from = screenOf(thing.transform().position());
        press(from);
        from = from - Vec2{0, 20};
        moveTo(from);  // the drag's first movement
        for (Vec2 canvas : through) {
            const Vec2 to = screenOfCanvas(canvas);
            for (int i = 1; i <= 8; ++i) moveTo(from + (to - from) * (i / 8.0f));
            from = to;
        }
    }
    void carry(const std::string& name, const std::vector<Vec2>& through) {
        carry(object(name), through);
    }
    // Carries the object to the canvas point, lets go and waits a second.
    void drop(GameObject& thing, Vec2 canvas) {
        carry(thing, {canvas});
        release();
        seconds(1);
    }
    void drop(const std::string& name, Vec2 canvas) { drop(object(name), canvas); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.frame(1.0 / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
    gametest::ContentFolder content;
    // The systems outlive the objects the runtime destroys.
    PhysicsWorld physics;
    AnimationSystem animation{PLAYHOUSE_SOURCE_DIR "/content"};  // the shipped controllers
    AudioSystem audio{AudioOutput::Silent, content.path()};
    EventSystem events;
    SceneLibrary library{content.path().string()};
    Runtime runtime;
};

}  // namespace activitytest
