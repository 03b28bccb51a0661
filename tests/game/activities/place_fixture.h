#pragma once
// Game scripts on the whole engine (physics, pointer input, animation, sound), in a scene
// written by the test into a fresh content folder that shares the shipped prefabs and
// animations, or in a shipped scene. Buttons are pressed and items dragged through the
// event system, as a finger does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_parts.h"
#include "engine/app/engine_types.h"
#include "engine/app/game_host.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "game/register_types.h"
#include "tests/support/finders.h"
#include "tests/support/game_folder.h"
#include "tests/support/pointer_steps.h"

namespace gametest {

using namespace engine;
using testkit::shippedContent;

class PlaceTest : public ::testing::Test, public testkit::PointerSteps {
protected:
    PlaceTest() {
        registerEngineTypes();
        game::registerGameTypes();
        testkit::shareShipped(folder_.content(), "animations");
    }
    ~PlaceTest() override {
        parts_.reset();
        host_.reset();
    }

    // A prefab of the test's own beside the shipped ones, for load().
    void prefab(const std::string& name, const std::string& json) {
        folder_.writeText("prefabs/" + name + ".json", json);
    }
    // Loads a scene of the test's own: the JSON of a scene file.
    void load(const std::string& sceneJson) {
        folder_.writeText("scenes/Place.json", sceneJson);
        start(folder_.content().string(), "Place");
    }
    // Loads a scene of the game as it ships.
    void loadShipped(const std::string& scene) { start(shippedContent().string(), scene); }

    GameObject& find(const std::string& path) {
        return testkit::requireObject(host_->runtime(), path);
    }
    bool active(const std::string& path) { return find(path).activeInHierarchy(); }

    Vec2 screenPoint(const std::string& path) { return PointerSteps::screenPoint(find(path)); }
    // A tap: pressed for one frame, handled in the frame after the release.
    void click(const std::string& path) { tap(screenPoint(path)); }
    // A finger pressed on the object, moved in ten steps by `by` screen pixels; released
    // unless `hold`.
    void drag(const std::string& path, Vec2 by, bool hold = false) {
        const Vec2 from = screenPoint(path);
        press(from);
        moveBy(from, by, 10);
        if (!hold) release();
    }
    void dragTo(const std::string& path, const std::string& onto, bool hold = false) {
        drag(path, screenPoint(onto) - screenPoint(path), hold);
    }
    // One finger of several: put on the object, or lifted; each handled in the frame after.
    void fingerDown(int pointer, const std::string& path) { press(screenPoint(path), pointer); }
    void fingerUp(int pointer) { release(pointer); }

    // Sounds playing anywhere in the scene, one-shots included.
    int voices() const {
        return host_->runtime().system<AudioSystem>()->engine().silentMixer()->activeVoices();
    }
    std::vector<std::string> lines(LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& line : host_->log().lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }

    GameHost& host() { return *host_; }

private:
    void step() override { host_->frame(1.0 / 60); }
    PointerDriver& pointers() override { return *parts_->hooks.pointers; }
    void start(const std::string& root, const std::string& scene) {
        parts_.reset();  // a second scene replaces the first run
        host_.reset();
        host_ = std::make_unique<GameHost>(HostOptions{
            .contentRoot = root, .dataDir = folder_.data().string(), .settings = false});
        parts_ = std::make_unique<EngineParts>(installEngineParts(*host_, Front::Headless));
        if (!host_->loadScene(scene)) {
            std::string why;
            for (const auto& line : host_->log().lines()) why += line.text + "\n";
            FAIL() << "cannot load " << scene << ":\n" << why;
        }
        frames(1);
    }

    testkit::GameFolder folder_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<EngineParts> parts_;
};

}  // namespace gametest
