#pragma once
// What a play script drives beyond the runtime itself: pointers, the ad network,
// sound and pictures. Each engine part that offers one plugs it into the runner;
// a command whose part is missing fails with a message that says so.

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class PointerDriver {
public:
    virtual ~PointerDriver() = default;
    virtual void press(int pointer, Vec2 screen) = 0;
    virtual void move(int pointer, Vec2 screen) = 0;
    virtual void release(int pointer) = 0;
    // Where the object is on the screen, in logical pixels; nullopt when it is nowhere.
    virtual std::optional<Vec2> screenPoint(const GameObject& object) const = 0;
};

class AdDriver {
public:
    virtual ~AdDriver() = default;
    virtual bool close() = 0;   // closes the ad on screen; false when none shows
    virtual bool reward() = 0;  // lets the rewarded video run to its end
    virtual void setFill(bool fill) = 0;
};

class AudioQuery {
public:
    virtual ~AudioQuery() = default;
    // Whether the object's first sound source plays; nullopt when it has none.
    virtual std::optional<bool> playing(const GameObject& object) const = 0;
};

class FrameShooter {
public:
    virtual ~FrameShooter() = default;
    // Writes the current frame as a PNG; false with `error` on failure.
    virtual bool shoot(const std::string& file, std::string& error) = 0;
};

struct PlayHooks {
    PointerDriver* pointers = nullptr;
    AdDriver* ads = nullptr;
    AudioQuery* audio = nullptr;
    FrameShooter* shots = nullptr;
};

}  // namespace engine
