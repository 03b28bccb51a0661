#pragma once
// What the local network's ads look like: friendly, plain pictures a child can read
// at a glance, with a big close button. The shapes are made once; a frame only
// places them, and copies the pictures of the still ones from the shape cache.

#include <array>

#include "engine/ads/ad_layout.h"
#include "engine/render/shape.h"

namespace engine {

class Painter;
class ShapeCache;

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

class AdArt {
public:
    AdArt();

    void banner(Painter& painter, ShapeCache& cache, const ScreenRect& at);
    // `seconds` since it appeared drives the animation; `progress` (0 to 1) fills a
    // rewarded video's bar.
    void fullScreen(Painter& painter, ShapeCache& cache, FullScreenKind kind, double seconds,
                    double progress);

    // The words a full-screen ad of the kind shows: the badge that says it is an ad, then
    // its title. The app-open ad greets a first launch as well as a return.
    static std::array<const char*, 2> words(FullScreenKind kind);

private:
    void sun(Painter& painter, Vec2 at, double seconds);
    void progressBar(Painter& painter, ShapeCache& cache, double progress);
    void closeButton(Painter& painter, ShapeCache& cache);

    ShapeDef bannerBack_, bannerText_, bannerStar_;
    ShapeDef panel_, card_, badge_, badgeText_, title_[3];
    ShapeDef sunDisc_, sunRays_, barBack_, barFill_;
    ShapeDef closeDisc_, closeMark_;
};

}  // namespace engine
