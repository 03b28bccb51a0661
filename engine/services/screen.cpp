/*
 * Works out whether the app should be full screen from the window mode, the latest request and
 * whether the player has left full screen. Requests that alter this state notify the listener,
 * which receives the whole object and can query the result.
 */
#include "engine/services/screen.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

bool Screen::fullScreen() const {
    // Having left outranks the mode, so leaving works even in FullScreen mode.
    if (left_) return false;
    switch (mode_) {
        case WindowMode::Auto:
            return fullScreenRequested_;
        case WindowMode::FullScreen:
            return true;
        case WindowMode::Windowed:
            return false;
    }
    return false;
}

void Screen::requestFullScreen(bool fullScreen) {
    if (fullScreen == fullScreenRequested_) return;
    fullScreenRequested_ = fullScreen;
    // Only a request for full screen clears left_; a windowed one keeps it.
    left_ = left_ && !fullScreen;
    notify();
}

void Screen::leaveFullScreen() {
    if (!fullScreen()) return;
    left_ = true;
    // Dropping the old request lets a later requestFullScreen(true) count as a change instead of
    // returning early.
    fullScreenRequested_ = false;
    notify();
}

void Screen::setResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        logWarning("screen: ignoring resolution " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    const ResolutionRequest request{{width, height}, fullScreen};
    if (resolution_ == request && fullScreenRequested_ == fullScreen) return;
    resolution_ = request;
    fullScreenRequested_ = fullScreen;
    left_ = left_ && !fullScreen;
    notify();
}

void Screen::notify() {
    if (listener_) listener_(*this);
}

}  // namespace engine
