#pragma once
// Frames of 1/60 s, as the game runs them; a fixture says what one frame is.

#include <cmath>

namespace testkit {

class FrameSteps {
public:
    virtual ~FrameSteps() = default;

protected:
    virtual void step() = 0;  // one frame of 1/60 s

    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Whole frames, the nearest count to `s` seconds.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
};

}  // namespace testkit
