/*
 * Computes ad rectangles from the screen size alone and keeps no state, so drawing and hit tests
 * that ask for the same one agree.
 */
#include "engine/ads/ad_layout.h"

namespace engine {

// Limits are inclusive: a height of 720 gives 50, 721 gives 90.
float fullWidthBannerHeight(ScreenArea screen) {
    if (screen.h <= 400) return 32;
    if (screen.h <= 720) return 50;
    return 90;
}

ScreenRect bannerRect(AdSize size, AdPosition position, ScreenArea screen) {
    const float w = size.width == AdSize::kFullWidth ? screen.w : float(size.width);
    // A height of zero or less asks for the automatic one. A 320 by 50 banner at BottomRight of
    // the default screen lands at (960, 670).
    const float h = size.height > 0 ? float(size.height) : fullWidthBannerHeight(screen);
    const float left = 0, middle = (screen.w - w) / 2, right = screen.w - w;
    const float top = 0, centre = (screen.h - h) / 2, bottom = screen.h - h;
    switch (position) {
        case AdPosition::Top:
            return {middle, top, w, h};
        case AdPosition::Bottom:
            return {middle, bottom, w, h};
        case AdPosition::TopLeft:
            return {left, top, w, h};
        case AdPosition::TopRight:
            return {right, top, w, h};
        case AdPosition::BottomLeft:
            return {left, bottom, w, h};
        case AdPosition::BottomRight:
            return {right, bottom, w, h};
        case AdPosition::Center:
            return {middle, centre, w, h};
    }
    return {middle, top, w, h};
}

// On the default screen, x 1160 to 1256 and y 24 to 120.
ScreenRect closeButtonRect(ScreenArea screen) {
    constexpr float kSize = 96, kMargin = 24;
    return {screen.w - kSize - kMargin, kMargin, kSize, kSize};
}

ScreenRect progressBarRect(ScreenArea screen) {
    constexpr float kHeight = 28, kMargin = 48;
    return {kMargin, screen.h - kMargin - kHeight, screen.w - 2 * kMargin, kHeight};
}

}  // namespace engine
