/*
 * Keeps the banners and the one full-screen ad, and turns presses and passing time into that ad's
 * reports. Time given to advance() carries a rewarded video to its end, and a later close tells
 * its handler whether that end was reached. Changes to what is shown raise a counter, which
 * changeCount() hands to whoever draws the overlay.
 */
#include "engine/ads/ad_screen.h"

#include <algorithm>

namespace engine {

AdScreen::AdScreen(double videoSeconds) : videoSeconds_(videoSeconds) {
    banners_.reserve(4);
    captured_.reserve(8);
}

AdScreen::Banner* AdScreen::banner(const void* owner) {
    for (Banner& b : banners_)
        if (b.owner == owner) return &b;
    return nullptr;
}

void AdScreen::placeBanner(const void* owner, AdSize size, AdPosition position) {
    const ScreenRect rect = bannerRect(size, position);
    // Placing an owner's banner again keeps its shown state; a new one starts hidden until
    // setBannerShown().
    if (Banner* b = banner(owner))
        b->rect = rect;
    else
        banners_.push_back({owner, rect, false});
    ++changes_;
}

void AdScreen::setBannerShown(const void* owner, bool shown) {
    Banner* b = banner(owner);
    if (!b || b->shown == shown) return;
    b->shown = shown;
    ++changes_;
}

void AdScreen::removeBanner(const void* owner) {
    std::erase_if(banners_, [owner](const Banner& b) { return b.owner == owner; });
    ++changes_;
}

std::optional<ScreenRect> AdScreen::bannerOnScreen(const void* owner) const {
    for (const Banner& b : banners_)
        if (b.owner == owner && b.shown) return b.rect;
    return std::nullopt;
}

bool AdScreen::show(FullScreenShow ad) {
    if (full_) return false;
    full_ = std::move(ad);
    shownFor_ = 0;
    ranToEnd_ = false;
    ++changes_;
    return true;
}

std::optional<FullScreenKind> AdScreen::showing() const {
    if (!full_) return std::nullopt;
    return full_->kind;
}

bool AdScreen::close() {
    if (!full_) return false;
    // Off the screen before the report: what the report starts may show the next ad.
    FullScreenShow closing = std::move(*full_);
    full_.reset();
    ++changes_;
    if (closing.closed) closing.closed(ranToEnd_);
    return true;
}

bool AdScreen::runVideoToEnd() {
    if (!full_ || full_->kind != FullScreenKind::Rewarded) return false;
    // Fills the progress bar at once: a 5 second video ended at 2 seconds goes from 0.4 to 1. Time
    // already past the end is kept.
    shownFor_ = std::max(shownFor_, videoSeconds_);
    if (!ranToEnd_) {
        // Set before the report, so the end is reported once per show, however often this is
        // called.
        ranToEnd_ = true;
        ++changes_;
        if (full_->ranToEnd) full_->ranToEnd();
    }
    return true;
}

double AdScreen::videoProgress() const {
    // A video of no length counts as complete, which also avoids dividing by zero.
    return videoSeconds_ > 0 ? std::min(1.0, shownFor_ / videoSeconds_) : 1.0;
}

bool AdScreen::videoPlaying() const {
    return full_ && full_->kind == FullScreenKind::Rewarded && !ranToEnd_;
}

void AdScreen::advance(double dt) {
    if (!full_) return;
    shownFor_ += dt;
    ++changes_;  // the picture moves
    if (videoPlaying() && shownFor_ >= videoSeconds_) runVideoToEnd();
}

void AdScreen::draw(Painter& painter, ShapeCache& cache) {
    // Banners go first, so that a full-screen ad covers them.
    for (const Banner& b : banners_)
        if (b.shown) art_.banner(painter, cache, b.rect);
    if (full_) art_.fullScreen(painter, cache, full_->kind, shownFor_, videoProgress());
}

bool AdScreen::captured(int pointer) const {
    return std::find(captured_.begin(), captured_.end(), pointer) != captured_.end();
}

void AdScreen::release(int pointer) {
    std::erase(captured_, pointer);
}

bool AdScreen::capture(PointerPhase phase, int pointer, Vec2 screen) {
    switch (phase) {
        case PointerPhase::Down:
            if (!full_) return false;
            // Noted before the close below, so the release of the very press that closed the ad is
            // still taken here and does not reach the scene.
            if (!captured(pointer)) captured_.push_back(pointer);
            if (closeButtonRect().contains(screen)) close();
            return true;
        case PointerPhase::Move:
            // While an ad shows it takes the moves of all pointers, even one pressed in the scene
            // before it came.
            return full_ || captured(pointer);
        case PointerPhase::Up:
            // A gesture the scene began before the ad came ends in the scene.
            if (!captured(pointer)) return false;
            release(pointer);
            return true;
    }
    return false;
}

}  // namespace engine
