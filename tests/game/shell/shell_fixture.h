#pragma once
// Scenes for the shell's scripts on the real runtime (testkit::BuiltRoom): the event system
// clicks real buttons, the animation system plays a lift controller written to a content
// folder of the test's own, and the audio system mixes silently. Device services are
// installed for the test. Scenes are built by functions and loaded by name.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fixture.h"
#include "engine/render/animation_library.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/shell/lift_traveller.h"
#include "game/shell/shell_types.h"
#include "game/state/play_state.h"
#include "tests/support/built_room.h"

namespace shelltest {

using namespace engine;
using enginetest::journal;

// A test name for a case whose text may hold blanks, punctuation or nothing at all.
inline std::string caseName(std::size_t index, std::string_view text) {
    std::string name = "c" + std::to_string(index) + "_";
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Stands in for the characters' drag script: while enabled, it follows the pointer.
class Character : public Described<Character>, public DragHandler, public game::LiftTraveller {
public:
    static constexpr const char* kTypeName = "Character";
    void holdDragging(bool held) override { setEnabled(!held); }
    void drag(const PointerEvent& e) override {
        transform().setPosition(screenToWorld(runtime(), e.screen, 100));
    }
};

// On the lift: its controller's states call these as they start.
class LiftLog : public Described<LiftLog> {
public:
    static constexpr const char* kTypeName = "LiftLog";
    static void describe(TypeBuilder<LiftLog>& t) {
        t.operation("Opened", &LiftLog::Opened).operation("Closed", &LiftLog::Closed);
    }
    void Opened() { journal().push_back("lift"); }
    void Closed() { journal().push_back("lift1"); }
};

// Both states play for a second and report their start.
inline constexpr const char* kLiftController = R"({
    "default": "idle",
    "states": {
        "idle": { "tracks": { "scale": [[0, 1]] } },
        "lift": { "length": 1, "tracks": { "scale": [[0, 1], [1, 1]] },
                  "events": [ { "time": 0, "call": "Opened" } ] },
        "lift1": { "length": 1, "tracks": { "scale": [[0, 1], [1, 1]] },
                   "events": [ { "time": 0, "call": "Closed" } ] }
    }
})";

class ShellTest : public testkit::BuiltRoom {
protected:
    ShellTest() {
        game::registerShellTypes();
        journal().clear();
        content.writeText("animations/lift.json", kLiftController);
        services = {.screen = &screen, .links = &links, .settings = &settings};
    }

    // Registers a scene; `build` makes its objects with object() and the helpers below.
    void defineScene(const std::string& name, std::function<void()> build) {
        built.define(name, std::move(build));
    }
    void emptyScenes(std::initializer_list<const char*> names) {
        for (const char* name : names) defineScene(name, [] {});
    }
    void load(const std::string& name) { ASSERT_TRUE(rt.loadNow(name)); }
    std::string sceneName() const { return rt.activeScene()->name(); }
    // Whole frames, until `s` seconds have passed since the runtime started.
    void until(double s) { frames(static_cast<int>(std::lround((s - rt.time().now) * 60))); }

    // An object of the scene being built.
    GameObject& object(const std::string& name, GameObject* parent = nullptr, Vec3 at = {}) {
        GameObject& o = built.object(name, parent ? &parent->transform() : nullptr);
        o.transform().setLocalPosition(at);
        return o;
    }
    // A 64-pixel button whose click runs `operation` on the scripts of `target`.
    GameObject& button(const std::string& name, GameObject& parent, Vec3 at, GameObject& target,
                       const std::string& operation) {
        GameObject& b = object(name, &parent, at);
        b.addComponent<Image>();
        b.addComponent<Button>().onClick = {{{target.id(), -1}, operation}};
        return b;
    }
    static Animator& liftAnimator(GameObject& lift) {
        lift.addComponent<LiftLog>();
        Animator& a = lift.addComponent<Animator>();
        a.controller = "lift";
        return a;
    }

    // Press and release on the object's centre, through the event system.
    void click(const std::string& path) { PointerSteps::click(find(path)); }
    // Press on the object and move the pointer by `by` pixels in steps, then release.
    void dragBy(const std::string& path, Vec2 by) {
        const Vec2 at = screenPoint(find(path));
        press(at);
        moveBy(at, by, 4);
        release();
    }

    Screen screen;
    RecordingLinkOpener links;
    Settings settings;
    Services& services = rt.state<Services>();  // the run's
};

}  // namespace shelltest
