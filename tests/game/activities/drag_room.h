#pragma once
// A room for the tests of the activities' draggable things: a scene of the test's own on the
// real runtime (testkit::FileRoom), its animators playing the shipped controllers.
// Input goes through the event system, as a finger's would.
//
// The canvas maps 100 pixels to a world unit; the camera shows 10 units from bottom to top.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/register_types.h"
#include "tests/support/file_room.h"
#include "tests/support/scene_json.h"

namespace activitytest {

using namespace engine;
using testkit::box;
using testkit::kPixelsPerUnit;
using testkit::thing;
using json = nlohmann::json;

class DragRoom : public testkit::FileRoom {
protected:
    DragRoom() : FileRoom(testkit::shippedContent()) { game::registerGameTypes(); }

    // Loads a scene whose canvas holds `objects`, with `defaults` for the scripts' fields.
    void load(const json& objects, const json& defaults = json::object()) {
        const json scene = {
            {"defaults", defaults},
            {"objects",
             {{{"name", "Main Camera"},
               {"position", {0, 0, -10}},
               {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
              {{"name", "Canvas"}, {"id", "Canvas"}, {"scale", 0.01}, {"children", objects}}}}};
        loadFile("Room", scene);
        frames(2);
    }

    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }

    // Takes hold of the object and carries it through the canvas points in turn, eight
    // moves to each, still held.
    void carry(GameObject& thing, const std::vector<Vec2>& through) {
        Vec2 from = screenOf(thing.transform().position());
        press(from);
        from = from - Vec2{0, 20};
        moveTo(from);  // the drag's first movement
        for (Vec2 canvas : through) {
            const Vec2 to = screenOfCanvas(canvas);
            moveBy(from, to - from, 8);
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
};

}  // namespace activitytest
