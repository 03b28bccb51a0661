// The little person: head where callers expect it, every palette colour used,
// the whole figure turning and scaling as one.

#include "engine/render/figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "tests/engine/render/render_test_support.h"

namespace engine {
namespace {

// Far apart from each other, the face colours and the nappy.
constexpr FigurePalette kPalette{.skin = {1.0f, 0.8f, 0.6f},
                                 .hair = {0.6f, 0.2f, 0.0f},
                                 .shirt = {0.0f, 0.6f, 1.0f},
                                 .trousers = {0.4f, 0.0f, 0.6f},
                                 .shoes = {0.0f, 0.8f, 0.2f}};

// Copies the shared palette and changes just the age and the hair style. The box is 100 by 200
// around the figure's centre, so when drawn at (200, 200) it spans 150 to 250 across and 100 to
// 300 down.
ShapeDef figure(bool baby, HairStyle hair = HairStyle::Short) {
    FigurePalette palette = kPalette;
    palette.baby = baby;
    palette.hairStyle = hair;
    return {.kind = ShapeKind::Figure, .w = 100, .h = 200, .palette = palette};
}

// Each test gets a fresh white target. White matters: drawnBounds takes whatever differs from it
// as part of the figure.
class FigureTest : public ::testing::Test {
protected:
    OffscreenTarget target{400, 400};
    // Declared after the target because it is built from the target's renderer. Members are
    // destroyed in reverse order, so the painter goes first.
    Painter painter{target.renderer()};

    void SetUp() override { target.clear(kWhite); }
    // floor rather than a plain cast, which rounds towards zero: -0.5 must become column -1,
    // outside the target, and not column 0.
    Color at(Vec2 p) const {
        return target.readPixel(static_cast<int>(std::floor(p.x)),
                                static_cast<int>(std::floor(p.y)));
    }
};

// One placement of a child or a baby. A negative scale mirrors the figure.
struct PoseCase {
    const char* name;
    bool baby;
    float degrees;
    Vec2 scale;
    friend void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }
};

class FigurePose : public FigureTest, public ::testing::WithParamInterface<PoseCase> {};

// The head follows the placement: where figureHeadCentre says, turned and
// scaled with the rest.
TEST_P(FigurePose, SkinIsAtTheHead) {
    const PoseCase& c = GetParam();
    const ShapeDef shape = figure(c.baby);
    const Vec2 centre{200, 200};
    painter.draw(shape, {.at = centre, .degrees = c.degrees, .scale = c.scale});
    const Vec2 local = figureHeadCentre(shape);
    // The offset is scaled first, then turned, then moved to the centre. With a scale of (1.4,
    // 0.7) and no turn, the head's distance above the centre shrinks to 0.7 of its value.
    const Vec2 head =
        centre + rotateZ({local.x * c.scale.x, local.y * c.scale.y, 0}, c.degrees).xy();
    EXPECT_TRUE(near(at(head), kPalette.skin)) << ::testing::PrintToString(at(head));
}

// Takes quarter turns only. At other angles the box around a turned figure is not given by the
// corners of the upright box, so the comparison wouldn't hold.
class FigureExtent : public FigureTest, public ::testing::WithParamInterface<PoseCase> {};

// Every part moves with the figure: the drawn extent of a turned and scaled
// figure is the upright one's extent, turned and scaled (exact for quarter turns).
TEST_P(FigureExtent, TurnsAndScalesAsOne) {
    const PoseCase& c = GetParam();
    const ShapeDef shape = figure(c.baby);
    const Vec2 centre{200, 200};
    painter.draw(shape, {.at = centre});
    const PixelBounds upright = drawnBounds(target, kWhite);
    // Without this the second measurement would include the upright figure as well.
    target.clear(kWhite);
    painter.draw(shape, {.at = centre, .degrees = c.degrees, .scale = c.scale});
    const PixelBounds placed = drawnBounds(target, kWhite);
    // Corners of the upright extent around the centre, placed like the figure.
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    // Two opposite corners are enough, because a quarter turn keeps the box parallel to the axes.
    // The bounds name the last drawn pixel, so 1 is added to reach its far edge.
    for (const Vec2 corner : {Vec2{float(upright.left), float(upright.top)},
                              Vec2{float(upright.right + 1), float(upright.bottom + 1)}}) {
        const Vec2 d = corner - centre;
        const Vec2 p = centre + rotateZ({d.x * c.scale.x, d.y * c.scale.y, 0}, c.degrees).xy();
        // Turning or mirroring can swap the corners. With a scale of (-1, 1) the left corner lands
        // on the right, so low and high are taken from the placed points and not from the names.
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // Two pixels for rasterising both figures, plus one pixel of the upright measurement, which
    // grows with the scale. At a scale of 1.5 this gives 3.5 pixels.
    const float slack = 2 + std::max(std::abs(c.scale.x), std::abs(c.scale.y));
    EXPECT_NEAR(placed.left, low.x, slack);
    EXPECT_NEAR(placed.top, low.y, slack);
    EXPECT_NEAR(placed.right + 1, high.x, slack);
    EXPECT_NEAR(placed.bottom + 1, high.y, slack);
}

// Shared by the head test and the extent test, so a new entry must be a multiple of 90 degrees.
const PoseCase kQuarterTurns[] = {
    {"child", false, 0, {1, 1}},
    {"baby", true, 0, {1, 1}},
    {"child_turned", false, 90, {1, 1}},
    {"baby_upside_down", true, 180, {1, 1}},
    {"baby_big_turned", true, -90, {1.5f, 1.5f}},
    {"child_squashed", false, 0, {1.4f, 0.7f}},
    {"child_mirrored", false, 0, {-1, 1}},
};

// Used for the head test alone, which follows a single point and so works at any angle.
const PoseCase kTilts[] = {
    {"child_small_tilted", false, -30, {0.6f, 0.6f}},
    {"baby_tilted", true, 20, {1, 1}},
};

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within a suite.
auto poseName = [](const auto& test) { return std::string(test.param.name); };

INSTANTIATE_TEST_SUITE_P(QuarterTurns, FigurePose, ::testing::ValuesIn(kQuarterTurns), poseName);
INSTANTIATE_TEST_SUITE_P(Tilts, FigurePose, ::testing::ValuesIn(kTilts), poseName);
INSTANTIATE_TEST_SUITE_P(QuarterTurns, FigureExtent, ::testing::ValuesIn(kQuarterTurns), poseName);

// Offsets are measured from the middle of the box with y pointing down, so its top edge is at
// -100. A child's head lies above -50, in the top quarter, and a baby's at least 40 lower.
TEST_F(FigureTest, HeadIsNearTheTopOfAChildAndLowerForABaby) {
    const Vec2 child = figureHeadCentre(figure(false));
    const Vec2 baby = figureHeadCentre(figure(true));
    EXPECT_LT(child.y, -50);
    EXPECT_GT(baby.y, child.y + 40);
    EXPECT_FLOAT_EQ(child.x, 0);
}

// The colours that must show on a figure and those that must be missing from it, such as the hair
// colour on a bald head.
struct InkCase {
    const char* name;
    bool baby;
    HairStyle hair;
    std::vector<Color> present;
    std::vector<Color> absent;
    friend void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }
};

class FigureInks : public FigureTest, public ::testing::WithParamInterface<InkCase> {};

// Each colour of the palette shows up as a visible part of the figure, so a
// part wired to the wrong colour, or not drawn, is caught.
TEST_P(FigureInks, PaletteColoursShowWhereTheyBelong) {
    const InkCase& c = GetParam();
    // At 1.5 times the size the box is 150 by 300 and still fits the target, while small parts
    // cover more pixels.
    painter.draw(figure(c.baby, c.hair), {.at = {200, 200}, .scale = {1.5f, 1.5f}});
    for (const Color& ink : c.present) {
        const int pixels = countPixels(target, [&](Color p) { return near(p, ink); });
        // A minimum of 60 pixels asks for a real area of the colour, not a few stray pixels. An
        // absent colour must not appear even once.
        EXPECT_GT(pixels, 60) << ::testing::PrintToString(ink);
    }
    for (const Color& ink : c.absent) {
        EXPECT_EQ(countPixels(target, [&](Color p) { return near(p, ink); }), 0)
            << ::testing::PrintToString(ink);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, FigureInks,
    ::testing::Values(InkCase{"child",
                              false,
                              HairStyle::Short,
                              {kPalette.skin, kPalette.hair, kPalette.shirt, kPalette.trousers,
                               kPalette.shoes},
                              {}},
                      InkCase{"child_bald",
                              false,
                              HairStyle::Bald,
                              {kPalette.skin, kPalette.shirt, kPalette.trousers, kPalette.shoes},
                              {kPalette.hair}},
                      InkCase{"baby_in_a_nappy",
                              true,
                              HairStyle::Curly,
                              {kPalette.skin, kPalette.hair, kPalette.shirt, kPalette.shoes},
                              {kPalette.trousers}}),
    [](const auto& test) { return std::string(test.param.name); });

// Both boxes are 200 high around y = 200, so their floor is at 300. The child fills almost the
// full height, while the baby takes less than three quarters of it and keeps its feet at the same
// level.
TEST_F(FigureTest, BabyIsShorterThanAChildInTheSameBox) {
    painter.draw(figure(false), {.at = {120, 200}});
    const PixelBounds child = drawnBounds(target, kWhite);
    // The child is removed so that the baby is measured alone.
    target.clear(kWhite);
    painter.draw(figure(true), {.at = {280, 200}});
    const PixelBounds baby = drawnBounds(target, kWhite);
    EXPECT_GT(child.height(), 190);
    EXPECT_LT(baby.height(), child.height() * 0.75);
    EXPECT_NEAR(baby.bottom, child.bottom, 4) << "both stand on the box's floor";
}

TEST_F(FigureTest, OutlineRingsTheSilhouetteAndStaysNearTheBox) {
    ShapeDef shape = figure(false);
    shape.outline = kBlack;
    shape.outlineWidth = 3;
    painter.draw(shape, {.at = {200, 200}});
    const PixelBounds b = drawnBounds(target, kWhite);
    EXPECT_NEAR(b.top, 100, 4);
    EXPECT_NEAR(b.bottom, 300, 4);
    // Straight down from the top of the box: ink first, then hair.
    int y = b.top;
    while (y < 300 && !near(target.readPixel(200, y), kBlack)) ++y;
    EXPECT_LE(y, b.top + 1);
    while (y < 300 && near(target.readPixel(200, y), kBlack)) ++y;
    // y is the first row below the outline. One more row is skipped, because the row at the border
    // may not be pure hair colour.
    EXPECT_TRUE(near(target.readPixel(200, y + 1), kPalette.hair));
}

// A fading figure fades as one: the face doesn't show the hair behind it, and
// drawing afterwards still lands on the screen.
TEST_F(FigureTest, HalfTransparentFigureFadesAsOne) {
    // Long hair is used so that there is hair behind the face that could show through.
    const ShapeDef shape = figure(false, HairStyle::Long);
    painter.draw(shape, {.at = {200, 200}, .tint = {0.5f, 1, 1}, .opacity = 0.5f});
    const Vec2 head = Vec2{200, 200} + figureHeadCentre(shape);
    const Color skin = kPalette.skin;
    // Half white plus half of the tinted skin: red is 0.5 + 0.5 * 1 * 0.5 = 0.75, green 0.9 and
    // blue 0.8. Hair blended in under the face would make the result darker.
    const Color expected{0.5f + 0.5f * skin.r * 0.5f, 0.5f + 0.5f * skin.g, 0.5f + 0.5f * skin.b};
    EXPECT_TRUE(sameRgb(at(head), expected)) << ::testing::PrintToString(at(head));
    // Not one pixel may keep the shirt colour at full strength.
    EXPECT_EQ(countPixels(target, [](Color p) { return near(p, kPalette.shirt); }), 0);

    painter.draw({.kind = ShapeKind::Rect, .w = 10, .h = 10, .fill = kRed}, {.at = {20, 20}});
    EXPECT_TRUE(near(at({20, 20}), kRed));
}

// At x = 390 the box reaches from 340 to 440 on a target 400 wide, so its right part is cut off.
// The head's centre is still on screen and must have the usual half blend with white.
TEST_F(FigureTest, FadingFigureAtTheScreenEdgeIsClippedNotLost) {
    const ShapeDef shape = figure(false);
    painter.draw(shape, {.at = {390, 200}, .opacity = 0.5f});
    const Vec2 head = Vec2{390, 200} + figureHeadCentre(shape);
    const Color skin = kPalette.skin;
    EXPECT_TRUE(
        sameRgb(at(head), {0.5f + 0.5f * skin.r, 0.5f + 0.5f * skin.g, 0.5f + 0.5f * skin.b}));
    // No check follows: the call just has to return when there is nothing to show.
    painter.draw(shape, {.at = {900, 200}, .opacity = 0.5f});  // wholly off screen
}

}  // namespace
}  // namespace engine
