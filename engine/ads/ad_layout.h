#pragma once
// Where the local network's ads stand on the screen, in logical pixels from the top
// left: banner strips at their positions, the close button of a full-screen ad.

#include "engine/ads/ad_types.h"
#include "engine/core/math.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;

    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenArea {
    float w = 1280, h = 720;
};

// The height the service gives a full-width banner: taller on taller screens.
float fullWidthBannerHeight(ScreenArea screen);

ScreenRect bannerRect(AdSize size, AdPosition position, ScreenArea screen = {});

// Big enough for a small finger, in the top right corner.
ScreenRect closeButtonRect(ScreenArea screen = {});

// The progress bar of a rewarded video, along the bottom.
ScreenRect progressBarRect(ScreenArea screen = {});

}  // namespace engine
