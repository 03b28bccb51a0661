#pragma once
// The game in a window: real time, the speakers, mouse and touch, and a picture drawn
// only when something in it changed. Without a display it says so and does nothing.

#include <optional>
#include <string>

namespace engine {

struct WindowOptions {
    std::string contentRoot;
    std::string shotsDir;  // F12 writes a shot here; empty: F12 does nothing
    std::string scene;     // empty: the first scene, or the demo's while there is none
};

// The exit code, or nullopt when no window could be opened.
std::optional<int> runWindow(const WindowOptions& options);

}  // namespace engine
