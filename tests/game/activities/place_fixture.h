#pragma once
// Game scripts on the whole engine (physics, pointer input, animation, sound), in a scene
// written by the test into a fresh content folder that shares the shipped prefabs and
// animations, or in a shipped scene. Buttons are pressed and items dragged through the
// event system, as a finger does.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

namespace gametest {

using namespace engine;

inline std::filesystem::path shippedContent() {
    const char* root = std::getenv("PLAYHOUSE_CONTENT");
    return root && *root ? root : std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "content";
}

class PlaceTest : public ::testing::Test {
protected:
    PlaceTest() {
        registerEngineTypes();
        game::registerGameTypes();
        folder_ = std::filesystem::temp_directory_path() /
                  ("playhouse-game-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "scenes");
        std::filesystem::create_directories(folder_ / "prefabs");
        for (const auto& entry : std::filesystem::directory_iterator(shippedContent() / "prefabs"))
            std::filesystem::create_symlink(entry.path(),
                                            folder_ / "prefabs" / entry.path().filename());
        std::filesystem::create_directory_symlink(shippedContent() / "animations",
                                                  folder_ / "animations");
    }
    ~PlaceTest() override {
        parts_.reset();
        host_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A prefab of the test's own beside the shipped ones, for load().
    void prefab(const std::string& name, const std::string& json) {
        std::ofstream(folder_ / "prefabs" / (name + ".json")) << json;
    }
    // Loads a scene of the test's own: the JSON of a scene file.
    void load(const std::string& sceneJson) {
        std::ofstream(folder_ / "scenes" / "Place.json") << sceneJson;
        start(folder_.string(), "Place");
    }
    // Loads a scene of the game as it ships.
    void loadShipped(const std::string& scene) { start(shippedContent().string(), scene); }

    GameObject& find(const std::string& path) {
        GameObject* object = host_->runtime().findObject(path, true);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    bool active(const std::string& path) { return find(path).activeInHierarchy(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) host_->frame(1.0 / 60);
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

    Vec2 screenPoint(const std::string& path) {
        auto at = pointers().screenPoint(find(path));
        if (!at) throw std::runtime_error(path + " is not on the screen");
        return *at;
    }
    // A tap: pressed for one frame, handled in the frame after the release.
    void click(const std::string& path) {
        const Vec2 at = screenPoint(path);
        pointers().press(0, at);
        frames(1);
        pointers().release(0);
        frames(1);
    }
    // A finger pressed on the object, moved in ten steps by `by` screen pixels; released
    // unless `hold`.
    void drag(const std::string& path, Vec2 by, bool hold = false) {
        const Vec2 from = screenPoint(path);
        pointers().press(0, from);
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            pointers().move(0, from + by * (static_cast<float>(i) / 10));
            frames(1);
        }
        if (hold) return;
        pointers().release(0);
        frames(1);
    }
    void dragTo(const std::string& path, const std::string& onto, bool hold = false) {
        drag(path, screenPoint(onto) - screenPoint(path), hold);
    }
    void release() {
        pointers().release(0);
        frames(1);
    }
    // One finger of several: put on the object, or lifted; each handled in the frame after.
    void fingerDown(int pointer, const std::string& path) {
        pointers().press(pointer, screenPoint(path));
        frames(1);
    }
    void fingerUp(int pointer) {
        pointers().release(pointer);
        frames(1);
    }

    // Sounds playing anywhere in the scene, one-shots included.
    int voices() const { return AudioSystem::current()->engine().silentMixer()->activeVoices(); }
    std::vector<std::string> lines(LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& line : host_->log().lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }

    GameHost& host() { return *host_; }

private:
    PointerDriver& pointers() { return *parts_->hooks.pointers; }
    void start(const std::string& root, const std::string& scene) {
        parts_.reset();  // one runtime at a time: a second scene replaces the first run
        host_.reset();
        host_ = std::make_unique<GameHost>(HostOptions{
            .contentRoot = root, .dataDir = (folder_ / "data").string(), .settings = false});
        parts_ = std::make_unique<EngineParts>(installEngineParts(*host_, Front::Headless));
        if (!host_->loadScene(scene)) {
            std::string why;
            for (const auto& line : host_->log().lines()) why += line.text + "\n";
            FAIL() << "cannot load " << scene << ":\n" << why;
        }
        frames(1);
    }

    std::filesystem::path folder_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<EngineParts> parts_;
};

}  // namespace gametest
