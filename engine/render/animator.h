#pragma once
// Plays the states of an animation controller on its object and the object's children:
// key-framed position, rotation, scale, colour and active flag, and timed calls of
// operations on the object's scripts. Boolean flags choose states through the
// controller's transitions. A disabled animator holds its pose; enabled again, it goes on
// from where it was.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/object_id.h"
#include "engine/render/animation_controller.h"
#include "engine/render/animation_system.h"

namespace engine {

class Drawable;

class Animator : public Described<Animator, Animated> {
public:
    static constexpr const char* kTypeName = "Animator";
    static void describe(TypeBuilder<Animator>& t);

    std::string controller;  // the name of content/animations/NAME.json

    // Starts a state from its beginning, unless it is the one playing: that one goes on.
    void play(std::string_view state);
    void setBool(std::string_view flag, bool value);
    bool getBool(std::string_view flag) const;

    // A state is current and has not reached its end (a looping one never does).
    bool isPlaying() const;
    std::string currentState() const;
    float stateTime() const { return play_.time; }

    void advance(float dt) override;
    bool moving() const override;

protected:
    void onEnable() override;

private:
    // Where a track lands: the object itself or a child, found when bound.
    struct Target {
        ObjectId object;
        Drawable* drawable = nullptr;  // components stay as long as their object
    };
    // What plays; a copy of the animator starts without any of it.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) : Playback() {}
        Playback& operator=(const Playback&) = delete;

        bool bound = false;
        std::string boundName;  // the controller named when bound
        std::shared_ptr<const AnimationController> controller;
        std::vector<Target> targets;
        std::vector<std::pair<std::string, bool>> flags;  // the controller's first, in order
        int state = -1;
        float time = 0;
        bool finished = false;
        bool fresh = false;       // started and not advanced yet: events at 0 are still due
        bool begun = false;       // a state has been chosen, by default or by asking
        unsigned generation = 0;  // counts state starts, so an event can tell it was replaced
    };

    const AnimationController* bind();
    void resolveTargets();
    void begin();
    void start(int state);
    void applyPose() const;
    bool fireEvents(float from, float to, bool withFrom);
    bool evaluateTransitions();
    std::string owner() const;

    Playback play_;
};

}  // namespace engine
