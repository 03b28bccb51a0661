#pragma once
// An animation controller as plain data: named states of key-framed tracks and timed
// events, and transitions between states chosen by boolean flags. Loaded from
// content/animations/NAME.json by the AnimationLibrary; played by an Animator.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TrackProperty { Position, Rotation, Scale, Color, Active };

// Every property fits four floats: x y z, degrees, x y z, r g b a, 0 / 1.
using KeyValue = std::array<float, 4>;

struct Keyframe {
    float time = 0;
    KeyValue value{};
};

struct Track {
    int target = 0;  // index into AnimationController::targets; 0 is the animator's object
    TrackProperty property = TrackProperty::Position;
    bool planar = false;         // a position given as [x, y]: the object's z is left alone
    std::vector<Keyframe> keys;  // by time, at least one

    // Linear between keys, stepped for Active; the first and last keys hold outside them.
    KeyValue sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string call;  // an operation run on every script of the animator's object
};

struct AnimationState {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  // by time
};

struct Transition {
    struct Condition {
        int flag = 0;  // index into AnimationController::flags
        bool value = true;
    };
    int from = -1;  // a state index; -1: from any state
    int to = 0;
    std::vector<Condition> when;  // all must hold
};

struct AnimationController {
    std::string name;
    std::string file;
    std::vector<AnimationState> states;
    int defaultState = -1;  // -1: nothing plays until asked
    std::vector<Transition> transitions;
    std::vector<std::string> flags;    // every flag a transition reads
    std::vector<std::string> targets;  // child paths; targets[0] is "" for the object itself

    int findState(std::string_view name) const;
    int findFlag(std::string_view name) const;
};

}  // namespace engine
