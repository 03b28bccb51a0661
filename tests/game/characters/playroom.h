#pragma once
// A playroom for the character tests: a scene file and animation controllers written to a
// content folder of the test's own, on the real runtime (testkit::FileRoom).
//
// The canvas maps 100 pixels to a world unit. Characters ("girl3", "Boy1" free under
// "Free", "baby2" placed on "Shelf") stand on a floor; every slot waits in "Store", off
// the screen, unless a test puts it on the stage under the character's drop point.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/characters/character.h"
#include "game/register_types.h"
#include "game/state/play_state.h"
#include "playroom_scene.h"
#include "tests/support/file_room.h"

namespace chartest {

using namespace engine;
using game::Character;
using testkit::kPixelsPerUnit;
using json = nlohmann::json;

// The floor's top in world units, and half the height of a character at scale 0.7.
constexpr float kFloorTop = -4.6f;
constexpr float kHalfHeight = 0.49f;

class PlayroomTest : public testkit::FileRoom {
protected:
    PlayroomTest() { game::registerGameTypes(); }

    void load(const Room& room = {}) {
        content.write("prefabs/character.json", scene::characterPrefab());
        for (const auto& [name, controller] : scene::controllers())
            content.write("animations/" + name + ".json", controller);
        loadFile("Playroom", scene::playroom(room));
        loaded_ = log->lines().size();
        frames(2);
    }

    Character& character(const std::string& name) const {
        return object(name).getComponent<Character>();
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
        moveBy(from, screen - from, 8, pointer);
    }
    // Carries the character to 80 canvas pixels above the point, lets go, waits a second.
    void drop(const std::string& name, Vec2 canvas) {
        carry(name, screenOfCanvas(canvas + Vec2{0, 80}));
        release();
        seconds(1);
    }
    void click(const std::string& button) { tap(screenOf(at(button).position())); }

    // The lines the game wrote to the log since the scene was loaded.
    std::vector<std::string> gameLines() const {
        std::vector<std::string> out;
        const std::vector<MemorySink::Line> lines = log->lines();
        for (std::size_t i = loaded_; i < lines.size(); ++i)
            if (lines[i].level == LogLevel::Info) out.push_back(lines[i].text);
        return out;
    }

    game::PlayState& play = runtime.state<game::PlayState>();  // the run's, fresh with it

private:
    std::size_t loaded_ = 0;
};

}  // namespace chartest
