#pragma once
// What the local network shows, drawn over the scene: banner strips, and at most one
// full-screen ad that takes every press first. A press on its close button closes it;
// a press anywhere else on it does nothing. Main loop only.

#include <functional>
#include <optional>
#include <vector>

#include "engine/ads/ad_art.h"
#include "engine/ads/ad_layout.h"
#include "engine/render/overlay.h"
#include "engine/ui/event_system.h"

namespace engine {

struct FullScreenShow {
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::function<void(bool ranToEnd)> closed;  // when it leaves the screen by a close
    std::function<void()> ranToEnd;             // a rewarded video reached its end
};

class AdScreen : public Overlay, public InputCapture {
public:
    explicit AdScreen(double videoSeconds);

    // Banners, by their ad. A banner is drawn while shown; placing one again moves it.
    void placeBanner(const void* owner, AdSize size, AdPosition position);
    void setBannerShown(const void* owner, bool shown);
    void removeBanner(const void* owner);
    // Where the banner is drawn; nullopt while it is not.
    std::optional<ScreenRect> bannerOnScreen(const void* owner) const;

    // False when a full-screen ad is on the screen already.
    bool show(FullScreenShow ad);
    std::optional<FullScreenKind> showing() const;
    // The child's close: false when nothing full-screen shows.
    bool close();
    // False when no rewarded video shows.
    bool runVideoToEnd();

    double videoProgress() const;
    bool videoPlaying() const;
    void advance(double dt);

    void draw(Painter& painter, ShapeCache& cache) override;
    bool coversScreen() const override { return full_.has_value(); }  // its opaque panel
    std::uint64_t changeCount() const override { return changes_; }
    bool capture(PointerPhase phase, int pointer, Vec2 screen) override;

private:
    struct Banner {
        const void* owner;
        ScreenRect rect;
        bool shown;
    };

    Banner* banner(const void* owner);
    bool captured(int pointer) const;
    void release(int pointer);

    const double videoSeconds_;
    std::vector<Banner> banners_;
    std::optional<FullScreenShow> full_;
    double shownFor_ = 0;
    bool ranToEnd_ = false;
    std::uint64_t changes_ = 0;
    std::vector<int> captured_;  // pointers whose press landed on a full-screen ad
    AdArt art_;
};

}  // namespace engine
