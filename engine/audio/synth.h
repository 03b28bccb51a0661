#pragma once
// The game's sounds, made at run time: piano notes by name and a small kit of effects.

#include <optional>
#include <span>
#include <string_view>

#include "engine/audio/clip.h"

namespace engine {

// "A4" = 440 Hz, equal temperament: a letter A..G, an optional '#' or 'b', an octave 1..7.
std::optional<float> noteFrequency(std::string_view name);

// The effect names synthesize() knows besides notes.
std::span<const std::string_view> effectNames();

// The same name always gives the same samples. The error lists the valid names.
ClipResult synthesize(std::string_view name);

}  // namespace engine
