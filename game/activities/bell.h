#pragma once
// A bell a child taps: it rings and swings. Bound to a button's onClick as "Ring".

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"

namespace game {

class Bell : public engine::Described<Bell> {
public:
    static constexpr const char* kTypeName = "Bell";
    static void describe(engine::TypeBuilder<Bell>& t);

    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::Animator> swing;  // optional: plays `state` from its start
    std::string state = "ring";

    void Ring();
};

}  // namespace game
