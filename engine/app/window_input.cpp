#include "engine/app/window_input.h"

#include <algorithm>

#include "engine/services/screen.h"
#include "engine/ui/pointer_driver.h"

namespace engine {

bool PointerInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return mouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return finger(event.tfinger, event.type);
        default:
            return false;
    }
}

bool PointerInput::anyDown() const {
    return mouseDown_ ||
           std::any_of(fingerDown_.begin(), fingerDown_.end(), [](bool down) { return down; });
}

// With a logical size set, SDL has already put mouse positions in logical pixels.
bool PointerInput::mouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        if (mouseDown_) pointers_.move(0, {float(event.motion.x), float(event.motion.y)});
        return true;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        pointers_.press(0, {float(b.x), float(b.y)});
    } else if (mouseDown_) {
        mouseDown_ = false;
        pointers_.release(0);
    }
    return true;
}

// SDL gives finger positions from 0 to 1 across the letterboxed logical screen.
bool PointerInput::finger(const SDL_TouchFingerEvent& event, Uint32 type) {
    const Vec2 at{event.x * Screen::kLogicalSize.width, event.y * Screen::kLogicalSize.height};
    const int pointer = fingerPointer(event.fingerId, type == SDL_FINGERDOWN);
    if (pointer == 0) return true;  // more fingers than we follow, or one never seen down
    if (type == SDL_FINGERDOWN) {
        pointers_.press(pointer, at);
    } else if (type == SDL_FINGERMOTION) {
        pointers_.move(pointer, at);
    } else {
        pointers_.release(pointer);
        fingerDown_[static_cast<std::size_t>(pointer - 1)] = false;
    }
    return true;
}

// The pointer id of a finger that is down, claiming a free one for a new finger; 0: none.
int PointerInput::fingerPointer(SDL_FingerID finger, bool claim) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingerDown_[i] && fingers_[i] == finger) return static_cast<int>(i) + 1;
    if (!claim) return 0;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingerDown_[i]) continue;
        fingerDown_[i] = true;
        fingers_[i] = finger;
        return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace engine
