#pragma once
// A playroom for the character tests: a scene file and animation controllers written to a
// content folder of the test's own, loaded through the scene library onto a runtime with
// the real physics world, event system, animation system and a silent audio system.
//
// The canvas maps 100 pixels to a world unit. Characters ("girl3", "Boy1" free under
// "Free", "baby2" placed on "Shelf") stand on a floor; every slot waits in "Store", off
// the screen, unless a test puts it on the stage under the character's drop point.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/engine_types.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/scene_library.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animation_library.h"
#include "engine/render/animation_system.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/characters/character.h"
#include "game/content_folder.h"
#include "game/register_types.h"
#include "game/state/play_state.h"
#include "playroom_scene.h"

namespace chartest {

using namespace engine;
using game::Character;
using json = nlohmann::json;

// Canvas pixels per world unit.
constexpr float kPixelsPerUnit = 100;
// The floor's top in world units, and half the height of a character at scale 0.7.
constexpr float kFloorTop = -4.6f;
constexpr float kHalfHeight = 0.49f;

using gametest::ContentFolder;

class PlayroomTest : public ::testing::Test {
protected:
    PlayroomTest() {
        Log::add(log);
        registerEngineTypes();
        game::registerGameTypes();
        runtime.setSceneSource(&library);
        runtime.addSystem(physics);
        runtime.addSystem(events);
        runtime.addSystem(animation);
        runtime.addSystem(audio);
    }
    ~PlayroomTest() override { Log::remove(log); }

    void load(const Room& room = {}) {
        content.write("prefabs/character.json", scene::characterPrefab());
        for (const auto& [name, controller] : scene::controllers())
            content.write("animations/" + name + ".json", controller);
        content.write("scenes/Playroom.json", scene::playroom(room));
        ASSERT_TRUE(runtime.loadNow("Playroom")) << ::testing::PrintToString(log->texts());
        loaded_ = log->lines().size();
        frames(2);
    }

    // Objects by name anywhere in the scene, shown or hidden.
    GameObject& object(const std::string& name) const {
        GameObject* found = runtime.findObject(name, true);
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    Transform& at(const std::string& name) const { return object(name).transform(); }
    Character& character(const std::string& name) const {
        return object(name).getComponent<Character>();
    }
    BoxCollider2D& collider(const std::string& name) const {
        return object(name).getComponent<BoxCollider2D>();
    }
    Rigidbody2D& body(const std::string& name) const {
        return object(name).getComponent<Rigidbody2D>();
    }
    Animator& animator(const std::string& name) const {
        return object(name).getComponent<Animator>();
    }
    AudioSource& source(const std::string& name) const {
        return object(name).getComponent<AudioSource>();
    }
    std::string parentOf(const std::string& name) const {
        const Transform* parent = at(name).parent();
        return parent ? parent->gameObject().name() : "";
    }
    // A slot by its id: the object bound to that field, whatever the room named it.
    GameObject& slot(const std::string& id) const {
        const Character& girl = character("girl3");
        if (id.starts_with("chair")) return girl.chair[std::stoi(id.substr(5)) - 1].get();
        const std::map<std::string, const Ref<GameObject>*> fields = {
            {"liftch", &girl.liftch},     {"bedch1", &girl.bedch1}, {"bedch2", &girl.bedch2},
            {"jumperch", &girl.jumperch}, {"carch", &girl.carch},   {"swingch", &girl.swingch},
            {"horsech", &girl.horsech},   {"side1", &girl.side1},   {"side2", &girl.side2}};
        return fields.at(id)->get();
    }

    // Input, each step handled in the frame after it.
    static Vec2 screenOf(Vec3 world) { return View::main().worldToScreen(world); }
    static Vec2 screenOfCanvas(Vec2 canvas) {
        return screenOf({canvas.x / kPixelsPerUnit, canvas.y / kPixelsPerUnit, 0});
    }
    void press(Vec2 screen, int pointer = 0) {
        events.press(pointer, screen);
        frames(1);
    }
    void moveTo(Vec2 screen, int pointer = 0) {
        events.move(pointer, screen);
        frames(1);
    }
    void release(int pointer = 0) {
        events.release(pointer);
        frames(1);
    }
    // Presses on the character and moves 20 pixels up: the drag's first movement.
    void grab(const std::string& name, int pointer = 0) {
        const Vec2 on = screenOf(at(name).position());
        press(on, pointer);
        moveTo(on - Vec2{0, 20}, pointer);
    }
    // Grabs the character and carries it to the screen point in eight moves, still held.
    void carry(const std::string& name, Vec2 screen, int pointer = 0) {
        grab(name, pointer);
        const Vec2 from = screenOf(at(name).position());
        for (int i = 1; i <= 8; ++i) moveTo(from + (screen - from) * (i / 8.0f), pointer);
    }
    // Carries the character to 80 canvas pixels above the point, lets go, waits a second.
    void drop(const std::string& name, Vec2 canvas) {
        carry(name, screenOfCanvas(canvas + Vec2{0, 80}));
        release();
        seconds(1);
    }
    void click(const std::string& button) {
        const Vec2 on = screenOf(at(button).position());
        press(on);
        release();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.frame(1.0 / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // The lines the game wrote to the log since the scene was loaded.
    std::vector<std::string> gameLines() const {
        std::vector<std::string> out;
        const std::vector<MemorySink::Line> lines = log->lines();
        for (std::size_t i = loaded_; i < lines.size(); ++i)
            if (lines[i].level == LogLevel::Info) out.push_back(lines[i].text);
        return out;
    }
    std::vector<std::string> missingReferences() const {
        std::vector<std::string> out;
        for (const std::string& line : log->texts())
            if (line.starts_with("missing reference:")) out.push_back(line);
        return out;
    }

    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
    ContentFolder content;
    // The systems outlive the objects the runtime destroys.
    PhysicsWorld physics;
    AnimationSystem animation{content.path().string()};
    AudioSystem audio{AudioOutput::Silent, content.path()};
    EventSystem events;
    SceneLibrary library{content.path().string()};
    Runtime runtime;
    game::PlayState& play = runtime.state<game::PlayState>();  // the run's, fresh with it

private:
    std::size_t loaded_ = 0;
};

}  // namespace chartest
