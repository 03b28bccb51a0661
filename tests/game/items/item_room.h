#pragma once
// A room for the item tests: a scene file written to a content folder of the test's own, on
// the real runtime (testkit::FileRoom).
//
// The canvas maps 100 pixels to a world unit. "kid" stands on the stage, a body with the
// hand spots "handcol1" and "handcol2" (sensors, as on the cast) and a "face"; the other 34
// hand spots wait in "Store", off the screen. Free items lie in "Free", a carried one is in
// "Dragged". Items and targets are added by each test. The sounds loop, so a sound that
// was played is still playing when a test looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/drawable.h"
#include "engine/render/particles.h"
#include "game/items/held_item.h"
#include "game/register_types.h"
#include "tests/support/file_room.h"
#include "tests/support/scene_json.h"

namespace itemtest {

using namespace engine;
using game::HeldItem;
using testkit::box;
using testkit::kPixelsPerUnit;
using json = nlohmann::json;

// Where the kid stands and where its hands are, in canvas pixels.
constexpr Vec2 kKid{300, -300};
constexpr Vec2 kLeftHand{kKid.x - 45, kKid.y};
constexpr Vec2 kRightHand{kKid.x + 45, kKid.y};
constexpr Vec2 kFace{kKid.x, kKid.y + 60};
// The floor's top, and how far above a box lies on what holds it (Box2D's skins).
constexpr float kFloorTop = -460;
constexpr float kResting = 2;

inline json picture(float w, float h, bool enabled = true) {
    return {
        {"type", "Image"}, {"shape", "rect"}, {"width", w}, {"height", h}, {"enabled", enabled}};
}

// A thing a finger can carry, lying free at a canvas point.
inline json item(const std::string& name, Vec2 at, const std::string& tag = "Player") {
    json o = {{"name", name},
              {"id", name},
              {"position", {at.x, at.y}},
              {"components",
               {{{"type", "Rigidbody2D"}, {"mass", 0.1}, {"constraints", "freezeRotation"}},
                box(40, 40),
                picture(40, 40),
                {{"type", "ItemInHand1"}}}}};
    if (!tag.empty()) o["tag"] = tag;
    return o;
}

// A book: its own picture, and a first child with the picture shown while held.
inline json book(Vec2 at) {
    json b = item("book", at);
    b["children"] = {{{"name", "open book"}, {"components", {picture(50, 30, false)}}}};
    return b;
}

// A body that a rule matches by its name; a sensor unless it is something to lie on.
inline json target(const std::string& name, Vec2 at, bool sensor = true, Vec2 size = {120, 60}) {
    return {
        {"name", name}, {"position", {at.x, at.y}}, {"components", {box(size.x, size.y, sensor)}}};
}

inline json itemDefaults() {
    json hands = json::array();
    for (int i = 1; i <= 36; ++i) hands.push_back("#handcol" + std::to_string(i));
    json bursts = json::array();
    for (int i = 0; i < 7; ++i) bursts.push_back("#burst" + std::to_string(i));
    return {{"hand", hands},     {"parent", "#Free"},   {"parent1", "#Dragged"},
            {"line", "#line"},   {"fire", "#fire"},     {"yellow", "#yellow"},
            {"red", "#red"},     {"purple", "#purple"}, {"rb", "."},
            {"take", "#take"},   {"eat", "#eat"},       {"music", "#music"},
            {"firework", bursts}};
}

inline json room(const std::vector<json>& extras) {
    json kid = {{"name", "kid"},
                {"tag", "Player"},
                {"position", {kKid.x, kKid.y}},
                {"components",
                 {{{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"constraints", "freezeAll"}},
                  box(50, 150)}},
                {"children",
                 {{{"name", "handcol1"},
                   {"id", "handcol1"},
                   {"position", {kLeftHand.x - kKid.x, 0}},
                   {"components", {box(30, 30, true)}}},
                  {{"name", "handcol2"},
                   {"id", "handcol2"},
                   {"position", {kRightHand.x - kKid.x, 0}},
                   {"components", {box(30, 30, true)}}},
                  {{"name", "face"},
                   {"position", {0, kFace.y - kKid.y}},
                   {"components", {box(40, 40, true)}}}}}};
    json store = json::array();
    for (int i = 3; i <= 36; ++i)
        store.push_back({{"name", "handcol" + std::to_string(i)},
                         {"id", "handcol" + std::to_string(i)},
                         {"position", {i * 100, 0}},
                         {"components", {box(30, 30, true)}}});
    json canvas = json::array({
        {{"name", "floor"}, {"position", {0, kFloorTop - 10}}, {"components", {box(2000, 20)}}},
        kid,
        {{"name", "Store"}, {"position", {2500, 0}}, {"children", store}},
    });
    for (const char* shown : {"line", "fire", "red", "purple", "yellow"})
        canvas.push_back({{"name", shown}, {"id", shown}, {"active", false}});
    for (const char* sound : {"take", "eat", "music"})
        canvas.push_back(
            {{"name", sound},
             {"id", sound},
             {"components", {{{"type", "AudioSource"}, {"clip", "click"}, {"loop", true}}}}});
    for (int i = 0; i < 7; ++i)
        canvas.push_back({{"name", "burst" + std::to_string(i)},
                          {"id", "burst" + std::to_string(i)},
                          {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}});
    json free = json::array();
    for (const json& e : extras) free.push_back(e);
    canvas.push_back({{"name", "Free"}, {"id", "Free"}, {"children", free}});
    canvas.push_back({{"name", "Dragged"}, {"id", "Dragged"}});
    return {
        {"defaults", {{"ItemInHand1", itemDefaults()}, {"Eat", {{"Sound", "#eat"}}}}},
        {"objects", {{{"name", "Canvas"}, {"scale", 1 / kPixelsPerUnit}, {"children", canvas}}}}};
}

class ItemRoomTest : public testkit::FileRoom {
protected:
    ItemRoomTest() { game::registerGameTypes(); }

    // Each load a scene of its own name: the library keeps what it has read.
    void load(const std::vector<json>& extras) {
        loadFile("Room " + std::to_string(++loads_), room(extras));
        frames(2);
    }

    bool active(const std::string& name) const { return object(name).activeSelf(); }
    bool emitting(const std::string& name) const {
        return object(name).getComponent<ParticleSystem>().isEmitting();
    }
    // The canvas position of an object, wherever it hangs.
    Vec2 canvasOf(const std::string& name) const {
        const Vec3 p = at(name).position();
        return {p.x * kPixelsPerUnit, p.y * kPixelsPerUnit};
    }

    // Presses at one canvas point and carries what is there to another in eight moves,
    // still held.
    void carryFrom(Vec2 fromCanvas, Vec2 toCanvas) {
        const Vec2 from = screenOfCanvas(fromCanvas);
        const Vec2 to = screenOfCanvas(toCanvas);
        press(from);
        moveBy(from, to - from, 8);
    }
    void carry(const std::string& name, Vec2 canvas) { carryFrom(canvasOf(name), canvas); }
    // Carries the object to the canvas point and lets go there.
    void drop(const std::string& name, Vec2 canvas) {
        carry(name, canvas);
        release();
    }

private:
    int loads_ = 0;
};

}  // namespace itemtest
