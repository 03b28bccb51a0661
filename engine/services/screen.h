#pragma once
// The screen as the game sees it: a fixed 1280x720 logical canvas, the real
// window size, and the game's wishes for full screen and resolution. The window
// front owns the real window; it reports the size here and applies the wishes
// when the listener tells it something changed.

#include <functional>
#include <optional>

#include "engine/services/window_mode.h"

namespace engine {

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

struct ResolutionRequest {
    ScreenSize size;
    bool fullScreen = false;
    friend bool operator==(const ResolutionRequest&, const ResolutionRequest&) = default;
};

class Screen {
public:
    static constexpr ScreenSize kLogicalSize{1280, 720};
    using Listener = std::function<void(const Screen&)>;

    explicit Screen(WindowMode mode = WindowMode::Auto) : mode_(mode) {}

    WindowMode windowMode() const { return mode_; }
    ScreenSize logicalSize() const { return kLogicalSize; }

    // Reported by the window front; does not call the listener back.
    void setWindowSize(int width, int height) { windowSize_ = {width, height}; }
    ScreenSize windowSize() const { return windowSize_; }

    void requestFullScreen(bool fullScreen);
    bool fullScreenRequested() const { return fullScreenRequested_; }
    // What the window should be: the request, unless the window mode overrides it.
    bool fullScreen() const;
    // The player's key for leaving full screen: windowed in every mode until the game
    // asks for full screen again.
    void leaveFullScreen();

    // As the game's scripts ask for it; the front applies it. Sizes that are not
    // positive are ignored with a warning.
    void setResolution(int width, int height, bool fullScreen);
    const std::optional<ResolutionRequest>& resolutionRequest() const { return resolution_; }

    // One listener (the window front), called after a change it should apply.
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    void notify();

    WindowMode mode_;
    ScreenSize windowSize_;
    bool fullScreenRequested_ = false;
    bool left_ = false;  // the player left full screen since the game last asked for it
    std::optional<ResolutionRequest> resolution_;
    Listener listener_;
};

}  // namespace engine
