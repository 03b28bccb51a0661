#pragma once
// What the local network's ads look like: friendly, plain pictures a child can read
// at a glance, with a big close button. The shapes are made once; a frame only
// places them.

#include "engine/ads/ad_layout.h"
#include "engine/render/shape.h"

namespace engine {

class Painter;

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

class AdArt {
public:
    AdArt();

    void banner(Painter& painter, const ScreenRect& at);
    // `seconds` since it appeared drives the animation; `progress` (0 to 1) fills a
    // rewarded video's bar.
    void fullScreen(Painter& painter, FullScreenKind kind, double seconds, double progress);

private:
    void sun(Painter& painter, Vec2 at, double seconds);
    void progressBar(Painter& painter, double progress);
    void closeButton(Painter& painter);

    ShapeDef bannerBack_, bannerText_, bannerStar_;
    ShapeDef panel_, card_, title_[3];
    ShapeDef sunDisc_, sunRays_, barBack_, barFill_;
    ShapeDef closeDisc_, closeMark_;
};

}  // namespace engine
