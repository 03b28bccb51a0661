#pragma once
// Mouse and touch from SDL to the event system (or any pointer driver), in logical
// screen pixels. The mouse is
// pointer 0; each finger down gets the smallest free id from 1 and keeps it until it
// lifts. SDL's mouse events made up from touches are left out: the fingers come on
// their own.

#include <SDL.h>

#include <array>

namespace engine {

class PointerDriver;

class PointerInput {
public:
    static constexpr int kMaxFingers = 10;

    explicit PointerInput(PointerDriver& pointers) : pointers_(pointers) {}

    // Passes the event on if it is pointer input; returns whether it was.
    bool handle(const SDL_Event& event);
    bool anyDown() const;

private:
    bool mouse(const SDL_Event& event);
    bool finger(const SDL_TouchFingerEvent& event, Uint32 type);
    int fingerPointer(SDL_FingerID finger, bool claim);

    PointerDriver& pointers_;
    bool mouseDown_ = false;
    std::array<SDL_FingerID, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> fingerDown_{};
};

}  // namespace engine
