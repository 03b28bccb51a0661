#pragma once
// The cheer when a child finishes something (every stain washed, the last bone in place):
// particles, a sound and an animator state, once per finish. The activity calls Finish()
// whenever its goal holds and Rearm() when the goal is undone, so a finish kept or reached
// twice in a row cheers once. Nothing here takes a press or holds play up.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"

namespace game {

class Payoff : public engine::Described<Payoff> {
public:
    static constexpr const char* kTypeName = "Payoff";
    static void describe(engine::TypeBuilder<Payoff>& t);

    engine::Ref<engine::ParticleSystem> particles;  // each optional
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::Animator> show;
    std::string state = "payoff";

    void Finish();
    void Rearm();
    // For an activity that looks at its goal after every change: Finish() while it holds,
    // Rearm() while it does not.
    void reached(bool goal) { goal ? Finish() : Rearm(); }
    bool finished() const { return finished_; }

private:
    bool finished_ = false;
};

}  // namespace game
