#pragma once
// An answer mark the child taps round: blank, tick, cross, nought and blank again, with a
// sound at every tap; and a button that plays a particle effect with the same sound. A mark
// on a board tells the board (`board`, optional) whenever it changed.

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/render/particles.h"

namespace game {

class AnswerBoard;

class AnswerMark : public engine::Described<AnswerMark> {
public:
    static constexpr const char* kTypeName = "Particles";
    static void describe(engine::TypeBuilder<AnswerMark>& t);
    struct Step;

    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::GameObject> empty, tick, cross, zero;  // the four marks, one shown
    engine::Ref<AnswerBoard> board;

    void OnBtnPlant();
    void OnBtnCLick();

private:
    void show(engine::Ref<engine::GameObject> AnswerMark::*mark);
};

}  // namespace game
