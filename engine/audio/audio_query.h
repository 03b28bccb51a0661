#pragma once
// Answers play scripts' questions about sound from the objects' AudioSource components.

#include <optional>

#include "engine/app/play_hooks.h"

namespace engine {

class AudioSourceQuery final : public AudioQuery {
public:
    std::optional<bool> playing(const GameObject& object) const override;
};

}  // namespace engine
