#pragma once
// A component that can dim the pictures of its object and of everything below it, such
// as a button that is switched off: a child sees at once that it does nothing now.

#include "engine/core/math.h"

namespace engine {

class Dimming {
public:
    // What a dimmed picture's colours are multiplied by; opaque, so overlapping parts
    // do not show through each other.
    static constexpr Color kDimmed{0.55f, 0.55f, 0.55f, 1};

    virtual bool dims() const = 0;

protected:
    ~Dimming() = default;
};

}  // namespace engine
