// Shapes drawn by the real SDL software renderer, checked pixel by pixel.

#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/offscreen.h"
#include "tests/engine/render/render_test_support.h"

namespace engine {
namespace {

// Used by polar to turn degrees into radians.
constexpr float kPi = 3.14159265358979f;

// Draws on a fresh white target of 320 by 240 for each test, so a pixel that isn't white has been
// painted by that test.
class PainterTest : public ::testing::Test {
protected:
    OffscreenTarget target{320, 240};
    // Must stay below the target, whose renderer it is built from.
    Painter painter{target.renderer()};

    void SetUp() override { target.clear(kWhite); }
    // Takes a position in pixels and reads the pixel that contains it. floor keeps negative
    // positions outside the target, where a cast would move -0.5 to column 0.
    Color at(float x, float y) const {
        return target.readPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }
};

// Sets just the kind, the size and the fill. Tests that need an outline, rounded corners or star
// points add them to the result.
ShapeDef solid(ShapeKind kind, float w, float h, Color fill = kRed) {
    return {.kind = kind, .w = w, .h = h, .fill = fill};
}

// Width and height are those before scaling.
struct RectCase {
    const char* name;
    Vec2 at;
    float w, h;
    Vec2 scale;
    friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

class RectCoverage : public PainterTest, public ::testing::WithParamInterface<RectCase> {};

// Every pixel inside the expected box is red, every pixel outside is untouched;
// the one-pixel band on each edge is left to the rasteriser's rounding.
TEST_P(RectCoverage, FillsItsBoxAndNothingBeyond) {
    const RectCase& c = GetParam();
    painter.draw(solid(ShapeKind::Rect, c.w, c.h), {.at = c.at, .scale = c.scale});
    // A negative scale mirrors but doesn't shrink, hence the absolute value. The "mirrored" case,
    // 60 by 30 at (-1, -1.5), has half sizes of 30 and 22.5.
    const float halfW = c.w * std::abs(c.scale.x) / 2, halfH = c.h * std::abs(c.scale.y) / 2;
    const float left = c.at.x - halfW, right = c.at.x + halfW;
    const float top = c.at.y - halfH, bottom = c.at.y + halfH;
    int wrong = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            // Pixels are judged by their centres. In the "plain" case the left edge is at 80:
            // column 81 and up must be red, column 78 and down must be white, and 79 and 80 are
            // left open here.
            const float px = x + 0.5f, py = y + 0.5f;
            const bool inside = px > left + 1 && px < right - 1 && py > top + 1 && py < bottom - 1;
            const bool outside = px < left - 1 || px > right + 1 || py < top - 1 || py > bottom + 1;
            const Color seen = target.readPixel(x, y);
            if ((inside && !near(seen, kRed)) || (outside && !near(seen, kWhite))) ++wrong;
        }
    }
    // Wrong pixels are counted and checked once, so a misplaced box gives one failure instead of
    // thousands.
    EXPECT_EQ(wrong, 0);
    // The first and last columns inside the box are filled too.
    if (left >= 0) {
        // Column 80 of the "plain" case, left open by the loop, is pinned here. In
        // "clipped_by_edge" the left edge is at -15, off the target, so this probe is skipped.
        EXPECT_TRUE(near(at(left + 0.5f, c.at.y), kRed)) << "left edge";
    }
    if (right <= static_cast<float>(target.width())) {
        EXPECT_TRUE(near(at(right - 0.5f, c.at.y), kRed)) << "right edge";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rects, RectCoverage,
    ::testing::Values(RectCase{"plain", {100, 80}, 40, 20, {1, 1}},
                      RectCase{"half_pixel_centre", {150.5f, 120.5f}, 31, 17, {1, 1}},
                      RectCase{"scaled", {160, 120}, 40, 40, {2.5f, 0.5f}},
                      RectCase{"mirrored", {160, 120}, 60, 30, {-1, -1.5f}},
                      RectCase{"clipped_by_edge", {5, 5}, 40, 40, {1, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

// The angle, and which way the bar should lie afterwards.
struct TurnCase {
    float degrees;
    bool upright;  // the 100 x 12 bar ends up vertical
};

class Rotation : public PainterTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Rotation, QuarterTurnsSwapALongRectsExtent) {
    painter.draw(solid(ShapeKind::Rect, 100, 12),
                 {.at = {160, 120}, .degrees = GetParam().degrees});
    const PixelBounds b = drawnBounds(target, kWhite);
    // Chooses the sides by the expected direction, so a bar that didn't turn fails both length
    // checks.
    const int longSide = GetParam().upright ? b.height() : b.width();
    const int shortSide = GetParam().upright ? b.width() : b.height();
    EXPECT_NEAR(longSide, 100, 2);
    EXPECT_NEAR(shortSide, 12, 2);
    // The bounds include their last pixel, so 1 is added before halving: columns 110 to 209 give
    // (110 + 209 + 1) / 2 = 160, the centre it was drawn at.
    EXPECT_NEAR((b.left + b.right + 1) / 2.0, 160, 1);
    EXPECT_NEAR((b.top + b.bottom + 1) / 2.0, 120, 1);
}

// 450 degrees is a full turn plus 90, so it must look like 90.
INSTANTIATE_TEST_SUITE_P(Turns, Rotation,
                         ::testing::Values(TurnCase{0, false}, TurnCase{90, true},
                                           TurnCase{180, false}, TurnCase{-90, true},
                                           TurnCase{450, true}));

TEST_F(PainterTest, FortyFiveDegreesTurnsClockwise) {
    // A bar turned clockwise on screen runs from top left to bottom right.
    painter.draw(solid(ShapeKind::Rect, 120, 10), {.at = {160, 120}, .degrees = 45});
    // The probes lie about 49 pixels from the centre along the bar, whose half length is 60. The
    // last one is where the bar would be if it turned the other way.
    EXPECT_TRUE(near(at(160 + 35, 120 + 35), kRed));
    EXPECT_TRUE(near(at(160 - 35, 120 - 35), kRed));
    EXPECT_TRUE(near(at(160 + 35, 120 - 35), kWhite));
}

// A fill drawn over a background, with the colour expected from tint, alpha and opacity together.
struct BlendCase {
    const char* name;
    Color background, fill, tint;
    float opacity;
    Color expected;
    friend void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }
};

class Blend : public PainterTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(Blend, TintAndOpacityMultiplyTheFill) {
    const BlendCase& c = GetParam();
    target.clear(c.background);
    // Both kinds are tested because they may be filled in different ways. The rectangle spans 50
    // to 110 across and the ellipse 210 to 270, so they don't overlap and each blends with the
    // background once.
    for (const ShapeKind kind : {ShapeKind::Rect, ShapeKind::Ellipse}) {
        painter.draw(solid(kind, 60, 40, c.fill),
                     {.at = {kind == ShapeKind::Rect ? 80.0f : 240.0f, 120},
                      .tint = c.tint,
                      .opacity = c.opacity});
    }
    EXPECT_TRUE(sameRgb(at(80, 120), c.expected)) << ::testing::PrintToString(at(80, 120));
    EXPECT_TRUE(sameRgb(at(240, 120), c.expected)) << ::testing::PrintToString(at(240, 120));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Blend,
    ::testing::Values(
        BlendCase{"opaque", kWhite, kRed, kWhite, 1, kRed},
        BlendCase{"tint_multiplies", kWhite, {1, 1, 1}, {0, 0.5f, 1}, 1, {0, 0.5f, 1}},
        BlendCase{"tint_on_colour", kWhite, {1, 0.5f, 0}, {0.5f, 1, 1}, 1, {0.5f, 0.5f, 0}},
        BlendCase{"half_opacity", kWhite, kRed, kWhite, 0.5f, {1, 0.5f, 0.5f}},
        BlendCase{"alphas_multiply", kBlue, {1, 0, 0, 0.5f}, {1, 1, 1, 0.5f}, 1, {0.25f, 0, 0.75f}},
        BlendCase{"opacity_and_tint", kBlack, kBlue, {0.5f, 0.5f, 0.5f}, 0.5f, {0, 0, 0.25f}},
        BlendCase{"invisible", kBlue, kRed, kWhite, 0, kBlue}),
    [](const auto& test) { return std::string(test.param.name); });

class Outline : public PainterTest, public ::testing::WithParamInterface<ShapeKind> {};

// Probed along the horizontal middle, where all three shapes meet their box.
TEST_P(Outline, LiesInsideTheBoxAroundTheFill) {
    // A width of 120 around x = 160 puts the edges at 100 and 220. An outline 6 wide takes the
    // columns from 100 to 106, so 3 inside is its middle, 10 inside is fill and 2 outside is still
    // white.
    ShapeDef shape = solid(GetParam(), 120, 80, {1, 0.8f, 0});
    shape.outline = kBlack;
    shape.outlineWidth = 6;
    painter.draw(shape, {.at = {160, 120}});
    const float left = 100, right = 220;
    EXPECT_TRUE(near(at(left + 3, 120), kBlack));
    EXPECT_TRUE(near(at(right - 3, 120), kBlack));
    EXPECT_TRUE(near(at(left + 10, 120), {1, 0.8f, 0}));
    EXPECT_TRUE(near(at(160, 120), {1, 0.8f, 0}));
    EXPECT_TRUE(near(at(left - 2, 120), kWhite));
    EXPECT_TRUE(near(at(right + 2, 120), kWhite));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Outline,
                         ::testing::Values(ShapeKind::Rect, ShapeKind::RoundedRect,
                                           ShapeKind::Ellipse),
                         [](const auto& test) { return std::string(shapeKindName(test.param)); });

// Half-transparent shapes must cover each pixel once: triangles that overlap
// at the fan's spokes, or an outline drawn under the fill, show as darker marks.
TEST_P(Outline, HalfTransparentShapeBlendsEvenly) {
    ShapeDef shape = solid(GetParam(), 160, 120, kBlue);
    shape.outline = kRed;
    shape.outlineWidth = 4;
    // The slight turn makes the edges cross the pixel grid at a slant, where overlaps and gaps
    // between triangles are easier to see.
    painter.draw(shape, {.at = {160, 120}, .degrees = 17, .opacity = 0.5f});
    const Color fill{0.5f, 0.5f, 1}, edge{1, 0.5f, 0.5f};
    // Counts pixels that are neither background, fill nor outline. Blue blended twice gives (0.25,
    // 0.25, 1), and red over fill gives (0.75, 0.25, 0.5), so both mistakes land here.
    const int odd = countPixels(target, [&](Color c) {
        return !sameRgb(c, kWhite) && !sameRgb(c, fill) && !sameRgb(c, edge);
    });
    // Only the antialias-free boundary pixels between fill and outline may differ.
    EXPECT_LT(odd, 40);
    EXPECT_TRUE(sameRgb(at(160, 120), fill));
}

struct Probe {
    Vec2 offset;  // from the shape's centre
    bool filled;
};

// A shape with points that must be filled or left white. The white ones lie mostly inside the box,
// so a shape drawn as its plain box fails.
struct SilhouetteCase {
    const char* name;
    ShapeDef shape;
    std::vector<Probe> probes;
    friend void PrintTo(const SilhouetteCase& c, std::ostream* os) { *os << c.name; }
};

class Silhouette : public PainterTest, public ::testing::WithParamInterface<SilhouetteCase> {};

TEST_P(Silhouette, FillsTheShapeNotItsBox) {
    const SilhouetteCase& c = GetParam();
    painter.draw(c.shape, {.at = {160, 120}});
    for (const Probe& p : c.probes) {
        const Color seen = at(160 + p.offset.x, 120 + p.offset.y);
        EXPECT_TRUE(near(seen, p.filled ? kRed : kWhite))
            << "at " << ::testing::PrintToString(p.offset) << " saw "
            << ::testing::PrintToString(seen);
    }
}

// The screen's y points down, so angles grow clockwise from the right: -90 is straight up and 90
// straight down.
Vec2 polar(float degrees, float radius) {
    const float t = degrees * kPi / 180;
    return {std::cos(t) * radius, std::sin(t) * radius};
}

// With a radius of 30 in a box of 140 by 100, the top left corner's arc is centred at (-40, -20).
// The probe (-66, -46) is about 37 away and stays white, while (-50, -40) is about 22 away and is
// filled.
ShapeDef roundedRect() {
    ShapeDef s = solid(ShapeKind::RoundedRect, 140, 100);
    s.cornerRadius = 30;
    return s;
}

// For stars that need their own number of points or depth. Two points and the two notches between
// them make the four corners of the diamond.
ShapeDef starOf(int points, float innerRatio, float w, float h) {
    ShapeDef s = solid(ShapeKind::Star, w, h);
    s.points = points;
    s.innerRatio = innerRatio;
    return s;
}

// The near misses are chosen by the shape's formula. For the ellipse with half axes 80 and 50,
// (-60, 40) gives 0.5625 + 0.64, which is more than 1, so it is outside. The star's points are 72
// degrees apart, so -54 falls midway between the points at -90 and -18.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Silhouette,
    ::testing::Values(SilhouetteCase{"ellipse",
                                     solid(ShapeKind::Ellipse, 160, 100),
                                     {{{0, 0}, true},
                                      {{-77, 0}, true},
                                      {{77, 0}, true},
                                      {{0, -47}, true},
                                      {{0, 47}, true},
                                      {{-75, -45}, false},
                                      {{75, 45}, false},
                                      {{-60, 40}, false},
                                      {{60, -40}, false}}},
                      SilhouetteCase{"rounded_rect",
                                     roundedRect(),
                                     {{{0, 0}, true},
                                      {{-68, 0}, true},
                                      {{0, -48}, true},
                                      {{-66, -46}, false},
                                      {{66, 46}, false},
                                      {{-50, -40}, true}}},
                      SilhouetteCase{"rect_corners",
                                     solid(ShapeKind::Rect, 140, 100),
                                     {{{-68, -48}, true}, {{68, 48}, true}}},
                      SilhouetteCase{"star",
                                     solid(ShapeKind::Star, 200, 200),
                                     {{{0, 0}, true},
                                      {polar(-90, 90), true},   // top point
                                      {polar(-18, 90), true},   // next point, clockwise
                                      {polar(-54, 90), false},  // between them
                                      {polar(90, 90), false},   // below, between the legs
                                      {{-95, -95}, false}}},
                      // The centre lines up with ring points on both axes, which SDL's
                      // software renderer fills as a wrong rectangle unless the hub is nudged.
                      SilhouetteCase{"diamond",
                                     starOf(2, 0.3f, 60, 30),
                                     {{{0, 0}, true},
                                      {{3, 4}, true},
                                      {{-3, 4}, true},
                                      {{3, -4}, true},
                                      {{-3, -4}, true},
                                      {{7, 10}, false},
                                      {{-7, -10}, false}}},
                      SilhouetteCase{"heart",
                                     solid(ShapeKind::Heart, 200, 180),
                                     {{{0, 0}, true},
                                      {{-50, -60}, true},  // left lobe
                                      {{50, -60}, true},   // right lobe
                                      {{0, -86}, false},   // the dip between the lobes
                                      {{0, 78}, true},     // the tip
                                      {{-95, 85}, false},
                                      {{95, 85}, false}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The size before scaling and the scale are kept apart, because the roundness has to fit their
// product.
struct CurveCase {
    float size;
    float scale;
    friend void PrintTo(const CurveCase& c, std::ostream* os) {
        *os << c.size << " px at x" << c.scale;
    }
};

class CurveSmoothness : public PainterTest, public ::testing::WithParamInterface<CurveCase> {};

// Too few segments for the on-screen size cut flat chords into the circle.
TEST_P(CurveSmoothness, BigCirclesStayRound) {
    // The fixture's target is too small for a circle 700 across, so this test brings its own
    // target and painter.
    OffscreenTarget big{800, 800};
    big.clear(kWhite);
    Painter bigPainter{big.renderer()};
    const CurveCase& c = GetParam();
    bigPainter.draw(solid(ShapeKind::Ellipse, c.size, c.size),
                    {.at = {400, 400}, .scale = {c.scale, c.scale}});
    const float r = c.size * c.scale / 2;
    const auto seen = [&](Vec2 p) {
        return big.readPixel(int(std::floor(400 + p.x)), int(std::floor(400 + p.y)));
    };
    // Probes 120 directions, 2 pixels inside and 2 pixels outside the rim. A circle of radius 350
    // made of 24 chords would fall short by about 3 pixels in the middle of each chord, enough to
    // turn an inner probe white.
    for (int i = 0; i < 360; i += 3) {
        const float degrees = static_cast<float>(i) + 1.5f;
        // Stops at the first bad direction, since a coarse circle would fail at many of them.
        ASSERT_TRUE(near(seen(polar(degrees, r - 2)), kRed)) << degrees << " degrees";
        ASSERT_TRUE(near(seen(polar(degrees, r + 2)), kWhite)) << degrees << " degrees";
    }
}

// 700 at scale 1 and 50 at scale 14 are equally large on screen. Choosing the number of segments
// from the unscaled size would pass the first and could fail the second.
INSTANTIATE_TEST_SUITE_P(Sizes, CurveSmoothness,
                         ::testing::Values(CurveCase{40, 1}, CurveCase{700, 1}, CurveCase{50, 14}));

// Covers a zero width, a negative height, a zero scale and a figure with an empty box. The four
// share one target, so a single check at the end is enough: a pixel drawn by any of them makes the
// bounds non-empty.
TEST_F(PainterTest, DegenerateShapesDrawNothing) {
    painter.draw(solid(ShapeKind::Rect, 0, 50), {.at = {160, 120}});
    painter.draw(solid(ShapeKind::Ellipse, 50, -5), {.at = {160, 120}});
    painter.draw(solid(ShapeKind::Heart, 50, 50), {.at = {160, 120}, .scale = {0, 0}});
    painter.draw(solid(ShapeKind::Figure, 0, 0), {.at = {160, 120}});
    EXPECT_TRUE(drawnBounds(target, kWhite).empty());
}

}  // namespace
}  // namespace engine
