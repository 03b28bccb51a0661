#pragma once
// The game's sounds, made at run time: notes by name on the piano, the xylophone or a bell,
// and a small kit of effects.

#include <optional>
#include <span>
#include <string_view>

#include "engine/audio/clip.h"

namespace engine {

// "A4" = 440 Hz, equal temperament: a letter A..G, an optional '#' or 'b', an octave 1..7.
std::optional<float> noteFrequency(std::string_view name);

// The effect names synthesize() knows besides notes.
std::span<const std::string_view> effectNames();

// The voices a note name may follow: "xylophone C5", "bell G5"; a bare note is the piano.
std::span<const std::string_view> keyVoiceNames();

// Whether synthesize() knows the name, without making anything.
bool isSynthName(std::string_view name);

// The same name always gives the same samples. The error lists the valid names.
ClipResult synthesize(std::string_view name);

}  // namespace engine
