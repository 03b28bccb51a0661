#pragma once
// The playroom's content: the scene file "Playroom", the character prefab and the
// animation controllers its animators play.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "tests/support/scene_json.h"

namespace chartest {

using json = nlohmann::json;

// Where a staged slot stands, in canvas pixels: a character let go above it lands on it.
constexpr engine::Vec2 kStage{0, -200};

// The slots by the field (or `chair` element) they are bound to.
inline std::vector<std::string> slotIds() {
    std::vector<std::string> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back("chair" + std::to_string(i));
    for (const char* id : {"liftch", "bedch1", "bedch2", "jumperch", "carch", "swingch", "horsech",
                           "side1", "side2"})
        ids.push_back(id);
    return ids;
}

// What a test's playroom holds beyond the standard one.
struct Room {
    std::map<std::string, std::string> names;    // slot id -> object name, when renamed
    std::map<std::string, engine::Vec2> staged;  // slot id -> canvas position on the stage
    std::vector<json> extras;                    // further objects under the canvas
    int chairs = 16;                             // how many slots `chair` binds
    bool unboundBody = false;                    // girl3's `rb` left unbound
    bool backShown = false;                      // "back" starts shown

    // Names the slot like the object a rule touches and stands it on the stage.
    Room& stage(const std::string& id, const std::string& name, engine::Vec2 at = kStage) {
        names[id] = name;
        staged[id] = at;
        return *this;
    }
    // A plain box on the stage, for the rules that match other objects.
    Room& obstacle(const std::string& name, const std::string& tag = "", engine::Vec2 at = kStage) {
        json o = {{"name", name},
                  {"position", {at.x, at.y}},
                  {"components", {{{"type", "BoxCollider2D"}, {"size", {240, 20}}}}}};
        if (!tag.empty()) o["tag"] = tag;
        extras.push_back(o);
        return *this;
    }
};

namespace scene {

using testkit::box;

inline json animated(const std::string& name, const std::string& controller, bool enabled) {
    return {
        {"name", name},
        {"id", name},
        {"components", {{{"type", "Animator"}, {"controller", controller}, {"enabled", enabled}}}}};
}

inline json hidden(const std::string& name) {
    return {{"name", name}, {"id", name}, {"active", false}};
}

inline json sound(const std::string& name, const std::string& clip, bool loop) {
    return {{"name", name},
            {"id", name},
            {"components", {{{"type", "AudioSource"}, {"clip", clip}, {"loop", loop}}}}};
}

inline json button(const std::string& name, engine::Vec2 at, bool active) {
    return {
        {"name", name},
        {"id", name},
        {"active", active},
        {"position", {at.x, at.y}},
        {"components",
         {{{"type", "Image"}, {"width", 100}, {"height", 60}},
          {{"type", "Button"}, {"onClick", {{{"target", "#girl3"}, {"call", "OnbtnClick"}}}}}}}};
}

inline json character(const std::string& name, engine::Vec2 at) {
    return {{"prefab", "character"}, {"name", name}, {"id", name}, {"position", {at.x, at.y}}};
}

// Every field of every character, bound by id.
inline json characterDefaults(const Room& room) {
    json d = {{"rb", "."}, {"Parent", "#Free"}};
    for (const char* f :
         {"grid",     "objec",      "back",     "bedch1",     "bedch2",  "item",
          "bg",       "blanket1",   "blanket2", "liftch",     "jumper",  "jumperch",
          "car",      "horse",      "swing",    "carch",      "horsech", "swingch",
          "slidech1", "slidech2",   "slidech3", "side1",      "side2",   "UpAndDown",
          "sound",    "horsesound", "carsound", "swingsound", "CLICK"})
        d[f] = std::string("#") + f;
    json chairs = json::array();
    for (int i = 1; i <= room.chairs; ++i) chairs.push_back("#chair" + std::to_string(i));
    d["chair"] = chairs;
    return d;
}

inline json slots(const Room& room, bool onStage) {
    json list = json::array();
    for (const std::string& id : slotIds()) {
        const auto staged = room.staged.find(id);
        if ((staged != room.staged.end()) != onStage) continue;
        const auto renamed = room.names.find(id);
        json s = {{"name", renamed == room.names.end() ? id : renamed->second},
                  {"id", id},
                  {"components", {box(240, 20)}}};
        if (onStage) s["position"] = {staged->second.x, staged->second.y};
        list.push_back(s);
    }
    return list;
}

inline json playroom(const Room& room) {
    json girl3 = character("girl3", {-600, -411});
    if (room.unboundBody)
        girl3["components"] = {{{"type", "Rigidbody2D"}, {"constraints", "none"}},
                               {{"type", "Character"}, {"rb", nullptr}}};
    json baby2 = character("baby2", {0, 0});
    baby2["scale"] = 0.8;
    baby2["rotation"] = 15;
    baby2["components"] = {
        {{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}, {"constraints", "none"}}};
    json canvas = json::array({
        {{"name", "floor"}, {"position", {0, -470}}, {"components", {box(2000, 20)}}},
        {{"name", "Free"}, {"id", "Free"}, {"children", {girl3, character("Boy1", {-450, -411})}}},
        {{"name", "Shelf"}, {"position", {400, 100}}, {"children", {baby2}}},
        {{"name", "Store"}, {"position", {2500, 0}}, {"children", slots(room, false)}},
        animated("UpAndDown", "seesaw", false),
        animated("car", "ride", false),
        animated("swing", "ride", false),
        animated("horse", "ride", false),
        animated("jumper", "jumper", true),
        hidden("item"),
        hidden("blanket1"),
        hidden("blanket2"),
        hidden("slidech1"),
        hidden("slidech2"),
        hidden("slidech3"),
        animated("grid", "grid", true),
        animated("bg", "bg", true),
        hidden("objec"),
        button("Button", {-700, 420}, true),
        button("back", {-550, 420}, room.backShown),
        sound("sound", "boing", true),
        sound("carsound", "tune", true),
        sound("swingsound", "tune", true),
        sound("horsesound", "tune", true),
        sound("CLICK", "click", false),
    });
    for (const json& s : slots(room, true)) canvas.push_back(s);
    for (const json& e : room.extras) canvas.push_back(e);
    return {{"defaults", {{"Character", characterDefaults(room)}}},
            {"objects", {{{"name", "Canvas"}, {"scale", 0.01}, {"children", canvas}}}}};
}

// Characters are 100 x 140 canvas pixels, shown at scale 0.7, their rotation frozen.
inline json characterPrefab() {
    return {{"name", "character"},
            {"tag", "Player"},
            {"scale", 0.7},
            {"components",
             {{{"type", "Rigidbody2D"}, {"constraints", "freezeRotation"}},
              box(100, 140),
              {{"type", "Image"}, {"width", 100}, {"height", 140}},
              {{"type", "Character"}}}}};
}

// Controllers by name. The panel's and the backdrop's start on a state of their own, so a
// test sees which one a button played.
inline std::map<std::string, json> controllers() {
    const json grow = {{"scale", {{0, 0}, {0.3, 1}}}};
    const json shrink = {{"scale", {{0, 1}, {0.3, 0}}}};
    const json still = {{"scale", {{0, 0}}}};
    const json bob = {{"position", {{0, {0, 0}}, {0.5, {0, 10}}, {1, {0, 0}}}}};
    return {
        {"grid",
         {{"default", "closed"},
          {"states",
           {{"closed", {{"tracks", still}}},
            {"grid1", {{"tracks", grow}}},
            {"grid2", {{"tracks", shrink}}}}}}},
        {"bg",
         {{"default", "dark"},
          {"states",
           {{"dark", {{"tracks", still}}},
            {"bg1", {{"tracks", grow}}},
            {"bg2", {{"tracks", shrink}}}}}}},
        {"jumper",
         {{"default", "jumper 1"},
          {"states",
           {{"jumper 1", {{"loop", true}, {"tracks", bob}}},
            {"jumper", {{"loop", true}, {"tracks", bob}}},
            {"mike", {{"loop", true}, {"tracks", bob}}}}}}},
        {"ride",
         {{"default", "go"},
          {"states",
           {{"go", {{"loop", true}, {"tracks", {{"rotation", {{0, 0}, {0.5, 15}, {1, 0}}}}}}}}}}},
        {"seesaw",
         {{"default", "rock"},
          {"states",
           {{"rock",
             {{"loop", true}, {"tracks", {{"rotation", {{0, -20}, {1, 20}, {2, -20}}}}}}}}}}},
    };
}

}  // namespace scene
}  // namespace chartest
