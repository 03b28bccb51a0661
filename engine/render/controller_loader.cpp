/*
 * Turns the JSON text of an animation controller into an AnimationController, or into one message
 * saying where the first fault lies. loadController reads the file and passes its text to
 * parseController, which parses it and runs readController inside the one try block. From there
 * the readers go down through states, tracks, keys and values, passing along a `where` string that
 * grows with the depth and opens the message. States are read before the default and the
 * transitions, because those name states and are stored as indices.
 */
#include "engine/render/controller_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace engine {

using nlohmann::json;

namespace {

// The first fault found; caught once at the top so each check stays one line.
struct Fault {
    std::string message;
};

std::string shown(const json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Leaves by throwing, so callers need no return after it. The catch is in parseController, so code
// that can reach this must run beneath it.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw Fault{where.empty() ? what : where + ": " + what};
}

[[noreturn]] void expected(const std::string& where, const std::string& what, const json& found) {
    fail(where, "expected " + what + ", found " + shown(found));
}

// Refuses a misspelt key, which would otherwise leave its setting at the default without a word. A
// key added to the format must join the caller's list too, or files that use it fail here.
void onlyKeys(const std::string& where, const json& object,
              std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            std::string list;
            for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            fail(where, "unknown key '" + key + "' (expected " + list + ")");
        }
}

float numberIn(const std::string& where, const json& v, const char* what) {
    // The range is checked as a double before narrowing, because converting a number beyond
    // float's range, such as 1e39, is undefined behaviour.
    if (!v.is_number() || std::fabs(v.get<double>()) > std::numeric_limits<float>::max())
        expected(where, what, v);
    return v.get<float>();
}

// Times of a state: from 0 to an hour, and a loop of at least a hundredth of a second, so
// a frame never spans more loops than the animator plays out.
constexpr float kLongestState = 3600, kShortestLoop = 0.01f;

float secondsIn(const std::string& where, const json& v, const char* what, const char* name) {
    const float t = numberIn(where, v, what);
    if (t < 0) fail(where, std::string(name) + " " + number(t) + " is before 0");
    if (t > kLongestState)
        fail(where,
             std::string(name) + " " + number(t) + " is past " + number(kLongestState) + " s");
    return t;
}

// Gives the pair as a share of 255, so "80" becomes 128 / 255, about 0.502. strtol stops at the
// first character it can't use, so an `end` short of the terminator marks a bad pair.
std::optional<float> hexByte(const std::string& text, std::size_t at) {
    const std::string pair = text.substr(at, 2);
    char* end = nullptr;
    const long n = std::strtol(pair.c_str(), &end, 16);
    if (pair.size() != 2 || *end != '\0') return std::nullopt;
    return static_cast<float>(n) / 255.0f;
}

// Returns nullopt instead of failing, so that keyValue can name the accepted forms in its message.
// Alpha starts at 1 and stays there when three parts are given: "#ff8000" runs the loop for i = 1,
// 3, 5 and gives {1, 0.502, 0, 1}.
std::optional<KeyValue> colorOf(const json& v) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
        KeyValue c{1, 1, 1, 1};
        for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            auto byte = hexByte(s, i);
            if (!byte) return std::nullopt;
            c[k] = *byte;
        }
        return c;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return std::nullopt;
    KeyValue c{1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number() || v[i].get<float>() < 0 || v[i].get<float>() > 1)
            return std::nullopt;
        c[i] = v[i].get<float>();
    }
    return c;
}

// [x, y] or [x, y, z]; nullopt for anything else.
std::optional<KeyValue> vectorOf(const json& v, float z) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return std::nullopt;
    for (const auto& n : v)
        if (!n.is_number()) return std::nullopt;
    return KeyValue{v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : z, 0};
}

// Packs a value of any property into the four floats of a KeyValue. `expected` doesn't return, so
// a case that ends in it can't run on into the next one.
KeyValue keyValue(const std::string& where, TrackProperty property, const json& v) {
    switch (property) {
        case TrackProperty::Position:
            if (auto p = vectorOf(v, 0)) return *p;
            expected(where, "[x, y] or [x, y, z]", v);
        case TrackProperty::Rotation:
            return {numberIn(where, v, "degrees as a number"), 0, 0, 0};
        case TrackProperty::Scale:
            // One number scales x and y and leaves z at 1, so 2 becomes {2, 2, 1, 0}. The [x, y]
            // form gets the same z of 1 from vectorOf, where a position gets 0.
            if (v.is_number()) return {v.get<float>(), v.get<float>(), 1, 0};
            if (auto s = vectorOf(v, 1)) return *s;
            expected(where, "a number, [x, y] or [x, y, z]", v);
        case TrackProperty::Color:
            if (auto c = colorOf(v)) return *c;
            expected(where, "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1", v);
        case TrackProperty::Active:
            if (!v.is_boolean()) expected(where, "true or false", v);
            return {v.get<bool>() ? 1.0f : 0.0f, 0, 0, 0};
    }
    return {};
}

std::optional<TrackProperty> propertyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, TrackProperty> kNames[] = {
        {"position", TrackProperty::Position},
        {"rotation", TrackProperty::Rotation},
        {"scale", TrackProperty::Scale},
        {"color", TrackProperty::Color},
        {"active", TrackProperty::Active}};
    for (const auto& [text, property] : kNames)
        if (text == name) return property;
    return std::nullopt;
}

// Keys must come in time order, but two may share a time, since the test is a strict less-than.
// The track returned has at least one key, which settleLength relies on when it calls back().
Track readTrack(const std::string& where, TrackProperty property, const json& keys) {
    if (!keys.is_array() || keys.empty()) expected(where, "a list of [time, value] keys", keys);
    Track track;
    track.property = property;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + ", key " + std::to_string(i);
        const json& key = keys[i];
        if (!key.is_array() || key.size() != 2) expected(at, "[time, value]", key);
        const float time = secondsIn(at, key[0], "a time in seconds", "time");
        if (!track.keys.empty() && time < track.keys.back().time)
            fail(at, "time " + number(time) + " comes after " + number(track.keys.back().time));
        const KeyValue value = keyValue(at, property, key[1]);
        const bool planar = property == TrackProperty::Position && key[1].size() == 2;
        // The first key decides whether the track is planar and the later ones must agree: [0, -2]
        // followed by [0, 0, 1] fails at key 1. For other properties planar stays false, so a
        // scale may mix its forms.
        if (i > 0 && planar != track.planar) fail(at, "mixes [x, y] and [x, y, z] keys");
        track.planar = planar;
        track.keys.push_back({time, value});
    }
    return track;
}

// Finds or adds the path, so states that move the same child share one index. Tracks store these
// indices, so an entry must keep its place once added.
int targetIndex(AnimationController& c, const std::string& path) {
    auto it = std::find(c.targets.begin(), c.targets.end(), path);
    if (it != c.targets.end()) return static_cast<int>(it - c.targets.begin());
    c.targets.push_back(path);
    return static_cast<int>(c.targets.size()) - 1;
}

void readTracks(const std::string& where, const json& tracks, int target, AnimationState& state) {
    if (!tracks.is_object())
        expected(where + ", tracks", "an object of tracks by property", tracks);
    // nlohmann::json keeps an object's members sorted, so tracks come in name order, not file
    // order: color is read before position wherever they stand in the file.
    for (const auto& [name, keys] : tracks.items()) {
        const std::string at = where + ", track '" + name + "'";
        auto property = propertyNamed(name);
        if (!property)
            fail(at, "unknown property (expected position, rotation, scale, color, active)");
        state.tracks.push_back(readTrack(at, *property, keys));
        state.tracks.back().target = target;
    }
}

void readEvents(const std::string& where, const json& events, AnimationState& state) {
    if (!events.is_array()) expected(where, "a list of events", events);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string at = where + ", event " + std::to_string(i);
        const json& e = events[i];
        if (!e.is_object()) expected(at, "{ \"time\": seconds, \"call\": operation }", e);
        onlyKeys(at, e, {"time", "call"});
        // A missing "time" turns into a null here, which secondsIn refuses, so absence and a wrong
        // type share one message. "call" below works the same way.
        const float time = secondsIn(at, e.value("time", json()), "\"time\" in seconds", "time");
        const json call = e.value("call", json());
        if (!call.is_string() || call.get<std::string>().empty())
            expected(at, "\"call\" naming an operation", call);
        state.events.push_back({time, call.get<std::string>()});
    }
    // Events may be listed in any order, unlike keys. The sort has to be stable so that two calls
    // at the same time keep the order the file gives them.
    std::stable_sort(
        state.events.begin(), state.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// The length defaults to the last key or event; nothing may lie past it.
void settleLength(const std::string& where, const json& s, AnimationState& state) {
    float last = 0;
    for (const Track& t : state.tracks) last = std::max(last, t.keys.back().time);
    for (const AnimationEvent& e : state.events) last = std::max(last, e.time);
    if (s.contains("length")) {
        state.length = secondsIn(where, s["length"], "\"length\" in seconds", "length");
        if (last > state.length)
            fail(where, "a key or event at " + number(last) + " s is past the length " +
                            number(state.length) + " s");
    } else {
        state.length = last;
    }
    // Checked after both branches so that a default length counts too: a looping state with no
    // events and a lone key at 0 comes out with length 0 and fails.
    if (state.loop && state.length < kShortestLoop)
        fail(where, "a looping state needs a length of at least " + number(kShortestLoop) + " s");
}

// Takes the controller by reference because child paths are registered in it as they are met.
// settleLength comes last, as it needs the loop flag and the finished tracks and events.
AnimationState readState(const std::string& name, const json& s, AnimationController& c) {
    const std::string where = "state '" + name + "'";
    if (!s.is_object()) expected(where, "an object", s);
    onlyKeys(where, s, {"length", "loop", "tracks", "targets", "events"});
    AnimationState state;
    state.name = name;
    if (s.contains("loop")) {
        if (!s["loop"].is_boolean()) expected(where + ", loop", "true or false", s["loop"]);
        state.loop = s["loop"].get<bool>();
    }
    if (s.contains("tracks")) readTracks(where, s["tracks"], 0, state);
    if (s.contains("targets")) {
        const json& targets = s["targets"];
        if (!targets.is_object())
            expected(where + ", targets", "an object of tracks by child path", targets);
        for (const auto& [path, tracks] : targets.items()) {
            if (path.empty()) fail(where + ", targets", "a child path is empty");
            readTracks(where + ", target '" + path + "'", tracks, targetIndex(c, path), state);
        }
    }
    if (s.contains("events")) readEvents(where, s["events"], state);
    settleLength(where, s, state);
    return state;
}

std::string stateList(const AnimationController& c) {
    std::string list;
    for (const auto& s : c.states) list += (list.empty() ? "" : ", ") + s.name;
    return list;
}

// Looks the name up among the states read so far, so readController must have read them all before
// it resolves a default or a transition.
int stateNamed(const std::string& where, const json& v, const AnimationController& c) {
    if (!v.is_string()) expected(where, "a state name", v);
    const int index = c.findState(v.get<std::string>());
    if (index < 0)
        fail(where, "no state '" + v.get<std::string>() + "' (states: " + stateList(c) + ")");
    return index;
}

Transition readTransition(const std::string& where, const json& t, AnimationController& c) {
    if (!t.is_object()) expected(where, "{ \"from\", \"to\", \"when\" }", t);
    onlyKeys(where, t, {"from", "to", "when"});
    Transition out;
    if (t.contains("from")) out.from = stateNamed(where + ", from", t["from"], c);
    if (!t.contains("to")) fail(where, "\"to\" is missing");
    out.to = stateNamed(where + ", to", t["to"], c);
    const json when = t.value("when", json());
    if (!when.is_object() || when.empty())
        expected(where + ", when", "an object of flags and the values they must have", when);
    for (const auto& [flag, value] : when.items()) {
        if (!value.is_boolean()) expected(where + ", when '" + flag + "'", "true or false", value);
        // Flags have no list of their own in the file: the first transition to mention one adds
        // it, and later ones reuse its index.
        int index = c.findFlag(flag);
        if (index < 0) {
            c.flags.push_back(flag);
            index = static_cast<int>(c.flags.size()) - 1;
        }
        out.when.push_back({index, value.get<bool>()});
    }
    return out;
}

AnimationController readController(const json& root, const std::string& name) {
    if (!root.is_object()) expected("", "an object with \"states\"", root);
    onlyKeys("", root, {"states", "default", "transitions"});
    AnimationController c;
    c.name = name;
    // Takes slot 0 before any state is read, because readState gives a state's own tracks target
    // 0. Without this the first child path would land there and be mixed up with the object
    // itself.
    c.targets.push_back("");
    const json states = root.value("states", json());
    if (!states.is_object() || states.empty())
        expected("states", "an object of named states", states);
    // States are stored in name order, since the JSON object is sorted: "idle" gets a lower index
    // than "lift" even when the file lists it second. Transitions are an array and keep their file
    // order.
    for (const auto& [stateName, s] : states.items())
        c.states.push_back(readState(stateName, s, c));
    if (root.contains("default")) c.defaultState = stateNamed("default", root["default"], c);
    if (root.contains("transitions")) {
        const json& list = root["transitions"];
        if (!list.is_array()) expected("transitions", "a list of transitions", list);
        for (std::size_t i = 0; i < list.size(); ++i)
            c.transitions.push_back(readTransition("transition " + std::to_string(i), list[i], c));
    }
    return c;
}

}  // namespace

std::optional<AnimationController> parseController(std::string_view text, const std::string& name,
                                                   const std::string& file, std::string& error) {
    std::string problem;
    const std::optional<json> root = parseJsonText<json>(text, /*comments=*/true, problem);
    if (!root) {
        error = file + ": " + problem;
        return std::nullopt;
    }
    // Faults become a return value here, so Fault never leaves this file. `error` is written on
    // failure and left alone on success.
    try {
        AnimationController c = readController(*root, name);
        c.file = file;
        return c;
    } catch (const Fault& fault) {
        error = file + ": " + fault.message;
        return std::nullopt;
    }
}

std::optional<AnimationController> loadController(const std::string& name, const std::string& file,
                                                  std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": no such file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseController(text.str(), name, file, error);
}

}  // namespace engine
