#pragma once
// Plays the surviving sound manager's effects for scene content: a scene's own copy of the
// manager removes itself as it is created, so controls and triggers bind their sounds to
// a cue on their own object instead. Nothing happens while no manager exists.

#include "engine/core/describe.h"

namespace game {

class SoundEffectRelay : public engine::Described<SoundEffectRelay> {
public:
    static constexpr const char* kTypeName = "SoundCue";
    static void describe(engine::TypeBuilder<SoundEffectRelay>& t);

    void PlayItemClickSound();
    void PlaySwipeSound();
    void PlayClickSound();
};

}  // namespace game
