#pragma once
// Questions about sound from outside the scene (a play script's `expect playing`),
// answered from the objects' AudioSource components.

#include <optional>

namespace engine {

class GameObject;

class AudioQuery {
public:
    virtual ~AudioQuery() = default;
    // Whether the object's first sound source plays; nullopt when it has none.
    virtual std::optional<bool> playing(const GameObject& object) const = 0;
};

class AudioSourceQuery final : public AudioQuery {
public:
    std::optional<bool> playing(const GameObject& object) const override;
};

}  // namespace engine
