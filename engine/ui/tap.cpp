/*
 * Decides at release whether the gesture was a tap, then clears both flags; moving exactly the
 * threshold is no tap.
 */
#include "engine/ui/tap.h"

#include "engine/ui/pointer.h"

namespace engine {

bool TapGesture::released(const PointerEvent& e) {
    const Vec2 moved = e.screen - e.pressScreen;
    constexpr float kSlop = Pointer::kDragThreshold;
    const bool tap = pressed_ && !dragged_ && moved.x * moved.x + moved.y * moved.y < kSlop * kSlop;
    pressed_ = dragged_ = false;
    return tap;
}

}  // namespace engine
