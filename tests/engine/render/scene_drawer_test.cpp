// Scenes drawn by the scene drawer on SDL's software renderer: what shows, in which
// order, where the camera puts it, and how content's sizes and outlines come out.

#include "engine/render/scene_drawer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/type_info.h"
#include "engine/render/overlay.h"
#include "engine/render/painter.h"
#include "tests/engine/render/scene_fixture.h"

namespace enginetest {
namespace {

// Builds small scenes, draws whole frames and reads the pixels back, either at single world points
// or as the box around everything that differs from the sky. The objects come from the fixture's
// helpers, whose camera puts 100 pixels to a unit. Tests often draw, change one thing and draw
// again, so each frame has to replace the last. The parameterised suites take their variations
// from small case structs, whose name serves both as the test's suffix and as its printed form.
// Sample points lie slightly inside or outside an expected edge, so rounding at the edge itself
// does not decide a result.
struct HiddenCase {
    const char* name;
    bool image;  // an Image rather than a SpriteRenderer
    std::function<void(GameObject& shown, GameObject& parent, Drawable& drawable)> hide;
    friend void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenDraws : public SceneTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenDraws, Nothing) {
    const HiddenCase& c = GetParam();
    GameObject& parent = object("Parent");
    GameObject& shown = object("Shown", {}, &parent);
    // The cast gives both branches the type Drawable&; an Image and a SpriteRenderer would
    // otherwise have no common type for the conditional.
    Drawable& d = c.image ? static_cast<Drawable&>(drawable<Image>(shown, square(kRed)))
                          : drawable(shown, square(kRed));
    draw();
    // Stops here if the square never showed, since the empty frame expected below would then prove
    // nothing.
    ASSERT_TRUE(sameRgb(seen({0, 0}), kRed)) << "shows before it is hidden";
    // One of the cases destroys the object, so neither it nor its drawable may be touched after
    // this call.
    c.hide(shown, parent, d);
    draw();
    EXPECT_TRUE(drawnBounds(target, kSky).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenDraws,
    ::testing::Values(
        HiddenCase{"inactive_object", false,
                   [](GameObject& o, GameObject&, Drawable&) { o.setActive(false); }},
        HiddenCase{"inactive_parent", true,
                   [](GameObject&, GameObject& p, Drawable&) { p.setActive(false); }},
        HiddenCase{"disabled_image", true,
                   [](GameObject&, GameObject&, Drawable& d) { d.setEnabled(false); }},
        HiddenCase{"disabled_sprite", false,
                   [](GameObject&, GameObject&, Drawable& d) { d.setEnabled(false); }},
        HiddenCase{"clear_tint", false,
                   [](GameObject&, GameObject&, Drawable& d) {
                       d.setColor({1, 1, 1, 0});
                   }},
        HiddenCase{"scaled_to_nothing", false,
                   [](GameObject& o, GameObject&, Drawable&) {
                       o.transform().setLocalScale({0, 0, 1});
                   }},
        HiddenCase{"destroyed", true,
                   [](GameObject& o, GameObject&, Drawable&) { o.runtime().destroy(o); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Red with a green child on it, then a blue sibling that overlaps both.
TEST_F(SceneTest, LaterSiblingsAndChildrenDrawOnTop) {
    // Along x, red covers -0.5 to 0.5, green -0.4 to -0.1 and blue 0 to 1. So -0.45 is red alone,
    // -0.25 is green on red, and 0.25 is where red and blue compete.
    GameObject& red = object("Red");
    drawable(red, square(kRed));
    drawable(object("Green", {-0.25f, 0}, &red), square(kGreen, 0.3f));
    drawable(object("Blue", {0.5f, 0}), square(kBlue));
    draw();
    EXPECT_TRUE(sameRgb(seen({-0.45f, 0}), kRed));
    EXPECT_TRUE(sameRgb(seen({-0.25f, 0}), kGreen)) << "a child over its parent";
    EXPECT_TRUE(sameRgb(seen({0.25f, 0}), kBlue)) << "a later sibling over an earlier one";

    // Moving red to the end takes its child along: red now covers blue at 0.25, green still lies
    // on red, and blue shows only beyond red's edge, at 0.75.
    red.transform().setAsLastSibling();
    draw();
    EXPECT_TRUE(sameRgb(seen({0.25f, 0}), kRed));
    EXPECT_TRUE(sameRgb(seen({-0.25f, 0}), kGreen));
    EXPECT_TRUE(sameRgb(seen({0.75f, 0}), kBlue));
}

TEST_F(SceneTest, ClearsWithTheCameraBackground) {
    draw();
    // Opposite corners are read, so a clear that covered only part of the target would show.
    EXPECT_TRUE(sameRgb(target.readPixel(0, 0), kSky));
    EXPECT_TRUE(sameRgb(target.readPixel(1279, 719), kSky));
    rt.findObject("Camera")->setActive(false);
    draw();
    EXPECT_TRUE(sameRgb(target.readPixel(0, 0), Camera::kDefaultBackground)) << "no camera";
}

// A wide backdrop drawn first stands in for the clear only where it hides all of it: the
// screen, filled red beforehand, shows no red wherever the backdrop leaves a pixel.
struct Backdrop {
    const char* name;
    float w, x;  // world units, 100 pixels each
    Color fill;
    SDL_Point probe;
    Color expected;
    friend void PrintTo(const Backdrop& c, std::ostream* os) { *os << c.name; }
};

class BackdropClear : public SceneTest, public ::testing::WithParamInterface<Backdrop> {};

TEST_P(BackdropClear, LeavesNothingOfTheLastPicture) {
    const Backdrop& c = GetParam();
    drawable(object("Backdrop", {c.x, 0, 0}),
             {.kind = ShapeKind::Rect, .w = c.w, .h = 7.2f, .fill = c.fill});
    target.clear(kRed);
    draw();
    EXPECT_TRUE(sameRgb(target.readPixel(c.probe.x, c.probe.y), c.expected, 2 / 255.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Screen, BackdropClear,
    ::testing::Values(
        Backdrop{"covering", 12.8f, 0, kGreen, {1279, 719}, kGreen},
        Backdrop{"a_pixel_short", 12.79f, -0.005f, kGreen, {1279, 360}, kSky},
        Backdrop{"see_through", 12.8f, 0, {0, 0, 1, 0.5f}, {640, 360}, {0.25f, 0.375f, 1}}),
    [](const auto& c) { return std::string(c.param.name); });

// What a fill over the whole screen hides is not drawn at all: a star under it that takes
// a new look makes no picture for it. The screen shows the same either way; through a
// letterbox (a logical size) too.
struct CoverCase {
    const char* name;
    float w;  // world units, 100 pixels each
    Color fill;
    bool logical;  // drawn through a logical screen size, as in a window
    bool starDrawn;
    Color centre;
    friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

class Cover : public SceneTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Cover, HidesWhatLiesBeneath) {
    const CoverCase& c = GetParam();
    if (c.logical)
        SDL_RenderSetLogicalSize(target.renderer(), static_cast<int>(Camera::kScreenWidth),
                                 static_cast<int>(Camera::kScreenHeight));
    Drawable& star =
        drawable(object("Star"), {.kind = ShapeKind::Star, .w = 2, .h = 2, .fill = kRed});
    drawable(object("Cover"), {.kind = ShapeKind::Rect, .w = c.w, .h = 7.2f, .fill = c.fill});
    draw();
    const std::uint64_t made = drawer.cache().made();
    star.setColor({0, 1, 1, 1});  // black on the red star
    draw();                       // a changing look is drawn directly
    draw();                       // a settled one gets its picture
    EXPECT_EQ(drawer.cache().made(), made + (c.starDrawn ? 1 : 0));
    EXPECT_TRUE(sameRgb(seen({0, 0}), c.centre, 2 / 255.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Screen, Cover,
    ::testing::Values(CoverCase{"opaque", 12.8f, kGreen, false, false, kGreen},
                      CoverCase{"opaque_letterboxed", 12.8f, kGreen, true, false, kGreen},
                      CoverCase{"a_pixel_short", 12.79f, kGreen, false, true, kGreen},
                      CoverCase{"see_through", 12.8f, {0, 0, 1, 0.5f}, false, true, {0, 0, 0.5f}}),
    [](const auto& c) { return std::string(c.param.name); });

// An overlay that covers the screen (a full-screen ad) hides the whole scene from drawing.
TEST_F(SceneTest, ACoveringOverlayHidesTheScene) {
    struct Panel : Overlay {
        bool covers = true;
        void draw(Painter& painter, ShapeCache&) override {
            painter.draw({.kind = ShapeKind::Rect, .w = 1280, .h = 720, .fill = kGreen},
                         {.at = {640, 360}});
        }
        bool coversScreen() const override { return covers; }
    } panel;
    Overlay* const overlays[] = {&panel};
    Drawable& star =
        drawable(object("Star"), {.kind = ShapeKind::Star, .w = 2, .h = 2, .fill = {1, 1, 1}});
    for (const bool covers : {true, false}) {
        panel.covers = covers;
        drawer.drawFrame(rt, overlays);
        const std::uint64_t made = drawer.cache().made();
        star.setColor(covers ? kRed : kBlue);
        drawer.drawFrame(rt, overlays);
        drawer.drawFrame(rt, overlays);
        EXPECT_EQ(drawer.cache().made(), made + (covers ? 0 : 1)) << covers;
        EXPECT_TRUE(sameRgb(seen({0, 0}), kGreen));
    }
}

// World rotation turns counter-clockwise with y up; parents move, turn and scale children.
TEST_F(SceneTest, PlacesShapesByTheirWorldTransformThroughTheCamera) {
    GameObject& turned = object("Turned");
    turned.transform().setLocalRotation(30);
    drawable(turned, {.kind = ShapeKind::Rect, .w = 2, .h = 0.2f, .fill = kRed});
    GameObject& parent = object("Parent", {-3, 1});
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setLocalRotation(90);
    // The offset of 0.5 is doubled by the parent's scale and turned upright, which puts the bar's
    // centre at (-3, 2). It spans y from 1 to 3 and x from -3.2 to -2.8.
    drawable(object("Bar", {0.5f, 0}, &parent), {.kind = ShapeKind::Rect, .w = 1, .h = 0.2f});
    draw();

    // 0.5236 is 30 degrees in radians. The point 0.8 along the turned bar lies within its half
    // length of 1, and its mirror image below would be red only if the turn went clockwise.
    const float c = std::cos(0.5236f), s = std::sin(0.5236f);
    EXPECT_TRUE(sameRgb(seen({0.8f * c, 0.8f * s}), kRed)) << "the right end turns up";
    EXPECT_TRUE(sameRgb(seen({0.8f * c, -0.8f * s}), kSky));
    // The bar: 2 units long, standing upright with its centre one unit above its parent.
    EXPECT_TRUE(sameRgb(seen({-3, 2.9f}), kWhite));
    EXPECT_TRUE(sameRgb(seen({-3, 1.1f}), kWhite));
    EXPECT_TRUE(sameRgb(seen({-3, 3.1f}), kSky));
    EXPECT_TRUE(sameRgb(seen({-2.7f, 2}), kSky)) << "0.4 units wide";

    // The camera now looks at the bar's centre, so the bar reaches 100 pixels above the middle of
    // the screen: 90 is inside and 110 outside. The pixels are read directly because seen()
    // assumes a camera at the origin.
    rt.findObject("Camera")->transform().setLocalPosition({-3, 2, -10});
    draw();
    EXPECT_TRUE(sameRgb(target.readPixel(640, 360 - 90), kWhite)) << "the camera follows";
    EXPECT_TRUE(sameRgb(target.readPixel(640, 360 - 110), kSky));
}

// Font size times scale is 0.5 in each case: 0.5 x 1, 0.25 x 2 and 1 x 0.5. The same limits
// therefore fit them all.
struct TextCase {
    const char* name;
    float fontSize, scale;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class TextSize : public SceneTest, public ::testing::WithParamInterface<TextCase> {};

// A label 0.5 units high is about 50 pixels high, however the size is made up.
TEST_P(TextSize, IsInTheObjectsUnits) {
    const TextCase& c = GetParam();
    GameObject& label = object("Label");
    label.transform().setLocalScale({c.scale, c.scale, 1});
    drawable(label,
             {.kind = ShapeKind::Text, .fill = kBlack, .text = "Hello", .fontSize = c.fontSize});
    draw();
    const PixelBounds drawn = drawnBounds(target, kSky);
    // With nothing drawn, the bounds keep their starting values and the sizes below would be
    // meaningless.
    ASSERT_FALSE(drawn.empty());
    // The limits are loose because the box fits the inked pixels of the letters, not the nominal
    // 50 pixels of the font size.
    EXPECT_GT(drawn.height(), 30);
    EXPECT_LT(drawn.height(), 60);
    EXPECT_GT(drawn.width(), 2 * drawn.height());
    EXPECT_NEAR((drawn.left + drawn.right) / 2.0, 640, 4) << "centred on its object";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextSize,
                         ::testing::Values(TextCase{"font", 0.5f, 1}, TextCase{"scale", 0.25f, 2},
                                           TextCase{"both", 1, 0.5f}),
                         [](const auto& test) { return std::string(test.param.name); });

struct OutlineCase {
    const char* name;
    std::optional<Color> outline;  // as content gives it; none: not given
    Color edge;                    // what shows just inside the box's edge
    friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }
};

class OutlineField : public SceneTest, public ::testing::WithParamInterface<OutlineCase> {};

// The box reaches 1 unit from its centre and the outline takes the outer 0.1. So 0.95 falls on the
// outline, 0.8 on the fill and 1.05 on the sky.
TEST_P(OutlineField, DrawsOnlyAVisibleColour) {
    const OutlineCase& c = GetParam();
    SpriteRenderer& sprite = drawable(object("Box"), square(kRed, 2));
    const TypeInfo& type = sprite.type();
    // Set by field name through the type information. The width is given in every case, so the
    // "absent" case shows that a width without a colour draws no outline.
    type.field("outlineWidth")->set(sprite, 0.1f);
    if (c.outline) type.field("outline")->set(sprite, *c.outline);
    draw();
    EXPECT_TRUE(sameRgb(seen({0.95f, 0}), c.edge));
    EXPECT_TRUE(sameRgb(seen({0.8f, 0}), kRed));
    EXPECT_TRUE(sameRgb(seen({1.05f, 0}), kSky)) << "the outline lies inside the box";
}

// The "clear" colour is blue with zero alpha, so a drawer that ignored alpha would show blue at
// the edge instead of the red fill.
INSTANTIATE_TEST_SUITE_P(Colours, OutlineField,
                         ::testing::Values(OutlineCase{"absent", std::nullopt, kRed},
                                           OutlineCase{"clear", Color{0, 0, 1, 0}, kRed},
                                           OutlineCase{"blue", kBlue, kBlue}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace enginetest
