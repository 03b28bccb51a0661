#pragma once

#include <cstdint>

namespace engine {

// Names a sound source of the audio engine; 0 names none.
using SourceId = std::uint32_t;
inline constexpr SourceId kNoSource = 0;

}  // namespace engine
