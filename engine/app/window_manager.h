#pragma once
// Whether a window manager will take the window to full screen when SDL asks it to. On X11
// that needs one that is running and lists the full-screen state (EWMH); everywhere else
// the system itself does it.

#include <SDL.h>

namespace engine {

bool windowManagerDoesFullScreen(SDL_Window* window);

}  // namespace engine
