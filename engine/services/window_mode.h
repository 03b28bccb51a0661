#pragma once
// How the game window may use the screen, chosen in content/settings.json.

#include <string_view>

namespace engine {

enum class WindowMode {
    Auto,        // full screen whenever the game asks for it
    FullScreen,  // always full screen
    Windowed,    // never full screen, whatever the game asks
};

inline std::string_view windowModeName(WindowMode mode) {
    switch (mode) {
        case WindowMode::Auto:
            return "auto";
        case WindowMode::FullScreen:
            return "fullscreen";
        case WindowMode::Windowed:
            return "windowed";
    }
    return "?";
}

}  // namespace engine
