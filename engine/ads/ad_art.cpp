#include "engine/ads/ad_art.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/shape_cache.h"

namespace engine {

namespace {

constexpr Color kSky{0.55f, 0.80f, 0.98f};
constexpr Color kCard{1.00f, 0.98f, 0.90f};
constexpr Color kInk{0.20f, 0.25f, 0.45f};
constexpr Color kSun{1.00f, 0.82f, 0.20f};
constexpr Color kRed{0.90f, 0.25f, 0.25f};
constexpr Color kWhite{1, 1, 1};
constexpr Color kGreen{0.35f, 0.78f, 0.40f};

ShapeDef shape(ShapeKind kind, float w, float h, Color fill) {
    ShapeDef s;
    s.kind = kind;
    s.w = w;
    s.h = h;
    s.fill = fill;
    return s;
}

// Width and height stay 0; the font size sets how big the words are.
ShapeDef text(const char* words, float size, Color ink) {
    ShapeDef s = shape(ShapeKind::Text, 0, 0, ink);
    s.text = words;
    s.fontSize = size;
    return s;
}

Placement at(Vec2 centre) {
    return {.at = centre};
}

// A part that keeps its look is drawn once and then only copied, as the scene's shapes
// are: the big card costs far more to draw than to copy. The parts sit on whole pixels,
// where the copy looks the same as the shape drawn.
void still(Painter& painter, ShapeCache& cache, const ShapeDef& shape, Vec2 centre) {
    if (!cache.draw(shape, at(centre))) painter.draw(shape, at(centre));
}

constexpr const char* kBadge = "Ad";
// Indexed by the numeric value of FullScreenKind, as title_ is, so the order here must follow the
// enum: Interstitial, Rewarded, AppOpen.
constexpr const char* kTitles[] = {"Playtime break", "Watch to unlock!", "Hello, friend!"};

}  // namespace

// Reads the same constants the shapes are built from, so the reported words match the drawn ones.
std::array<const char*, 2> AdArt::words(FullScreenKind kind) {
    return {kBadge, kTitles[static_cast<int>(kind)]};
}

// Shapes made 1 by 1 get their real size just before they are drawn.
AdArt::AdArt()
    : bannerBack_(shape(ShapeKind::RoundedRect, 1, 1, kCard)),
      bannerText_(text("Playhouse friends - Ad", 22, kInk)),
      bannerStar_(shape(ShapeKind::Star, 32, 32, kSun)),
      panel_(shape(ShapeKind::Rect, 1280, 720, kSky)),
      card_(shape(ShapeKind::RoundedRect, 760, 420, kCard)),
      badge_(shape(ShapeKind::RoundedRect, 110, 64, kSun)),
      badgeText_(text(kBadge, 44, kInk)),
      title_{text(kTitles[0], 56, kInk), text(kTitles[1], 56, kInk), text(kTitles[2], 56, kInk)},
      sunDisc_(shape(ShapeKind::Ellipse, 140, 140, kSun)),
      sunRays_(shape(ShapeKind::Star, 230, 230, kSun)),
      barBack_(shape(ShapeKind::RoundedRect, 1, 1, kWhite)),
      barFill_(shape(ShapeKind::RoundedRect, 1, 1, kGreen)),
      closeDisc_(shape(ShapeKind::Ellipse, 1, 1, kRed)),
      closeMark_(text("X", 64, kWhite)) {
    bannerBack_.outline = kInk;
    bannerBack_.cornerRadius = 8;
    card_.cornerRadius = 40;
    badge_.cornerRadius = 18;
    badge_.outline = kInk;
    badge_.outlineWidth = 4;
    sunRays_.points = 12;
    sunRays_.innerRatio = 0.7f;
    barBack_.cornerRadius = barFill_.cornerRadius = 14;
    closeDisc_.outline = kWhite;
    closeDisc_.outlineWidth = 6;
}

void AdArt::banner(Painter& painter, ShapeCache& cache, const ScreenRect& rect) {
    bannerBack_.w = rect.w;
    bannerBack_.h = rect.h;
    still(painter, cache, bannerBack_, rect.centre());
    still(painter, cache, bannerStar_, {rect.x + 28, rect.y + rect.h / 2});
    painter.draw(bannerText_, at(rect.centre()));
}

void AdArt::fullScreen(Painter& painter, ShapeCache& cache, FullScreenKind kind, double seconds,
                       double progress) {
    painter.draw(panel_, at({640, 360}));  // a plain fill, quicker than any copy
    still(painter, cache, card_, {640, 380});
    // In the card's top left corner, clear of the title and the close button.
    still(painter, cache, badge_, {335, 215});
    painter.draw(badgeText_, at({335, 215}));
    painter.draw(title_[static_cast<int>(kind)], at({660, 250}));
    sun(painter, {640, 430}, seconds);
    if (kind == FullScreenKind::Rewarded) progressBar(painter, cache, progress);
    closeButton(painter, cache);
}

void AdArt::sun(Painter& painter, Vec2 centre, double seconds) {
    // The rays turn and the sun bobs: the picture is alive while the video runs.
    const float bob = 12 * static_cast<float>(std::sin(seconds * 3));
    const Vec2 where{centre.x, centre.y + bob};
    // Rays first, so the disc hides their middle.
    painter.draw(sunRays_, {.at = where, .degrees = static_cast<float>(seconds * 40)});
    painter.draw(sunDisc_, at(where));
}

void AdArt::progressBar(Painter& painter, ShapeCache& cache, double progress) {
    const ScreenRect bar = progressBarRect();
    barBack_.w = bar.w;
    barBack_.h = bar.h;
    still(painter, cache, barBack_, bar.centre());
    const float filled = bar.w * static_cast<float>(std::clamp(progress, 0.0, 1.0));
    if (filled < bar.h) return;  // a rounded bar shorter than it is high looks broken
    barFill_.w = filled;
    barFill_.h = bar.h;
    painter.draw(barFill_, at({bar.x + filled / 2, bar.y + bar.h / 2}));
}

void AdArt::closeButton(Painter& painter, ShapeCache& cache) {
    const ScreenRect button = closeButtonRect();
    closeDisc_.w = button.w;
    closeDisc_.h = button.h;
    still(painter, cache, closeDisc_, button.centre());
    painter.draw(closeMark_, at(button.centre()));
}

}  // namespace engine
