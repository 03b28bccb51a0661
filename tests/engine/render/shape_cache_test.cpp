// The picture cache behind the scene drawer: copies look like direct drawing, steady
// shapes are made once, changing ones are not cached, and the cache keeps to its bound.

#include "engine/render/shape_cache.h"

#include <gtest/gtest.h>

#include "engine/render/painter.h"
#include "tests/engine/render/scene_fixture.h"

namespace enginetest {
namespace {

// One look to compare, with what the object adds to the shape: rotation, scale and tint.
struct LookCase {
    const char* name;
    ShapeDef shape;
    float degrees = 0;  // the object's world rotation
    Vec2 scale{1, 1};
    Color tint{1, 1, 1, 1};
    // Both the number of pictures held and the number ever made after two draws. Zero means that
    // the shape bypasses the cache.
    std::size_t pictures = 1;  // a wide plain rectangle is filled instead
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

constexpr Color kInk{0.16f, 0.12f, 0.22f};

class CachedLook : public SceneTest, public ::testing::WithParamInterface<LookCase> {
protected:
    // The same shape by the bare painter, at the same place.
    void drawDirect(OffscreenTarget& direct, const LookCase& c) {
        direct.clear(kSky);
        Painter painter{direct.renderer()};
        // World rotation is counter-clockwise with y up, while the screen's y runs down, so the
        // angle changes sign. The scale turns units into pixels: a width of 2 becomes 200.
        painter.draw(c.shape, {.at = {640, 360},
                               .degrees = -c.degrees,
                               .scale = c.scale * kPixelsPerUnit,
                               .tint = c.tint});
    }
};

TEST_P(CachedLook, MatchesDirectDrawing) {
    const LookCase& c = GetParam();
    GameObject& o = object("Shape");
    o.transform().setLocalRotation(c.degrees);
    o.transform().setLocalScale({c.scale.x, c.scale.y, 1});
    drawable(o, c.shape).color = c.tint;
    draw();
    // The count of pictures made is checked after this second draw, so it also proves that the
    // repeat made none.
    draw();  // from the cache
    ASSERT_EQ(drawer.cache().size(), c.pictures);
    ASSERT_EQ(drawer.cache().made(), c.pictures);

    OffscreenTarget direct{1280, 720};
    drawDirect(direct, c);
    // The box comes from the direct drawing, which serves as the reference. Checking that it is
    // not empty keeps two blank pictures from passing as equal.
    const PixelBounds box = drawnBounds(direct, kSky);
    ASSERT_FALSE(box.empty());
    int differ = 0;
    // The margin of two pixels catches a cached copy that spills past the edge of the direct
    // drawing.
    for (int y = box.top - 2; y <= box.bottom + 2; ++y)
        for (int x = box.left - 2; x <= box.right + 2; ++x)
            differ += sameRgb(target.readPixel(x, y), direct.readPixel(x, y), 3 / 255.0f) ? 0 : 1;
    // One pixel in 500 may differ, which leaves room for edge rounding. A box of 200 by 120 pixels
    // allows 48.
    EXPECT_LE(differ, box.width() * box.height() / 500) << "of " << box.width() * box.height();
}

// The cases cover what a cached copy could get wrong: outlines, turning, a negative scale,
// half-transparent fills and tints. The wide rectangle is 600 by 200 pixels and expects no picture
// at all.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CachedLook,
    ::testing::Values(
        LookCase{"outlined_ellipse",
                 {.kind = ShapeKind::Ellipse,
                  .w = 2,
                  .h = 1.2f,
                  .fill = kRed,
                  .outline = kInk,
                  .outlineWidth = 0.08f}},
        LookCase{"turned_star",
                 {.kind = ShapeKind::Star, .w = 1.5f, .h = 1.5f, .fill = {1, 0.8f, 0.1f}},
                 20},
        LookCase{"mirrored_heart",
                 {.kind = ShapeKind::Heart, .w = 1.2f, .h = 1, .fill = kRed},
                 0,
                 {-1, 1.5f}},
        LookCase{"see_through_rounded_rect",
                 {.kind = ShapeKind::RoundedRect,
                  .w = 2,
                  .h = 1,
                  .fill = {0, 0, 1, 0.5f},
                  .outline = kInk,
                  .outlineWidth = 0.1f,
                  .cornerRadius = 0.3f}},
        LookCase{"tinted_rect",
                 {.kind = ShapeKind::Rect, .w = 1, .h = 1},
                 10,
                 {1, 1},
                 {1, 0.5f, 0.2f, 1}},
        LookCase{"wide_see_through_rect",
                 {.kind = ShapeKind::Rect, .w = 6, .h = 2, .fill = kRed},
                 0,
                 {1, 1},
                 {1, 1, 1, 0.5f},
                 0},
        LookCase{
            "outlined_figure",
            {.kind = ShapeKind::Figure, .w = 1, .h = 2, .outline = kInk, .outlineWidth = 0.03f}},
        LookCase{
            "fading_figure",
            {.kind = ShapeKind::Figure, .w = 1, .h = 2, .outline = kInk, .outlineWidth = 0.03f},
            0,
            {1, 1},
            {1, 1, 1, 0.5f}}),
    [](const auto& test) { return std::string(test.param.name); });

// The first frame makes the pictures of what is hidden too, so showing it later makes
// none; after a load (prepareHidden) the next frame makes those of what was added.
TEST_F(SceneTest, HiddenShapesGetTheirPicturesWithTheFirstFrame) {
    const ShapeDef star{.kind = ShapeKind::Star, .w = 0.8f, .h = 0.8f, .fill = {1, 1, 1}};
    drawable(object("Shown", {-2, 0}), star);
    GameObject& hidden = object("Hidden", {0, 0});
    drawable(hidden, {.kind = ShapeKind::Heart, .w = 0.8f, .h = 0.8f, .fill = kBlue});
    hidden.setActive(false);
    GameObject& switchedOff = object("Off", {2, 0});
    // The same star as the shown one but tinted green. The tint is part of the look, so it needs a
    // picture of its own.
    drawable(switchedOff, star).color = kGreen;
    switchedOff.getComponent<SpriteRenderer>().setEnabled(false);
    draw();
    // The white star, the blue heart and the green star, although only the first of them is
    // visible.
    EXPECT_EQ(drawer.cache().made(), 3u);
    hidden.setActive(true);
    switchedOff.getComponent<SpriteRenderer>().setEnabled(true);
    draw();
    EXPECT_EQ(drawer.cache().made(), 3u) << "shown later, already made";
    EXPECT_TRUE(sameRgb(seen({0, 0}), kBlue));
    EXPECT_TRUE(sameRgb(seen({2, 0}), kGreen));

    GameObject& added = object("Added", {0, 2});
    drawable(added, star).color = kBlue;
    added.setActive(false);
    // The added star is blue, a look not made before. The next draw raises the count from 3 to 4
    // while the object is still inactive.
    drawer.prepareHidden();
    draw();
    EXPECT_EQ(drawer.cache().made(), 4u);
}

TEST_F(SceneTest, MovingShapesKeepTheirPictures) {
    std::vector<GameObject*> shapes;
    for (int i = 0; i < 5; ++i) {
        // The stars stand one unit apart and are 0.8 wide, so they never overlap and the probes
        // hit only the middle one.
        shapes.push_back(&object("Star", {i - 2.0f, 0}));
        drawable(*shapes.back(), {.kind = ShapeKind::Star, .w = 0.8f, .h = 0.8f, .fill = kRed});
    }
    draw();
    EXPECT_EQ(drawer.cache().made(), 1u) << "five stars, one look";
    // Five steps of 0.2 lift the stars by one unit. The middle one then spans about y 0.6 to 1.4,
    // which leaves sky at the origin.
    for (int frame = 1; frame <= 5; ++frame) {
        for (GameObject* o : shapes)
            o->transform().setLocalPosition(o->transform().localPosition() + Vec3{0, 0.2f, 0});
        draw();
    }
    EXPECT_EQ(drawer.cache().made(), 1u);
    EXPECT_TRUE(sameRgb(seen({0, 1}), kRed));
    EXPECT_TRUE(sameRgb(seen({0, 0}), kSky));
}

// Rotation is part of a look, unlike position, so a turning shape would otherwise need a new
// picture in every frame.
TEST_F(SceneTest, ChangingShapesAreDrawnDirectlyUntilTheySettle) {
    GameObject& bar = object("Bar");
    drawable(
        bar,
        {.kind = ShapeKind::RoundedRect, .w = 2, .h = 0.2f, .fill = kRed, .cornerRadius = 0.05f});
    for (int frame = 0; frame < 10; ++frame) {
        // The angles run from 0 to 81 degrees in steps of 9. Only the first, at 0, gets a picture.
        bar.transform().setLocalRotation(9.0f * frame);
        draw();
    }
    EXPECT_EQ(drawer.cache().made(), 1u) << "only its first look";
    // At 81 degrees the bar's middle line passes y = 0.9 at about x = 0.14, and the bar reaches
    // only about 0.1 to either side, so x = 0 still shows sky.
    EXPECT_TRUE(sameRgb(seen({0, 0.9f}), kSky));
    // This is one more change, so the next draw is again a direct one. The upright bar reaches y =
    // 1 and covers the probe.
    bar.transform().setLocalRotation(90);
    draw();
    EXPECT_TRUE(sameRgb(seen({0, 0.9f}), kRed)) << "drawn at every turn";
    // With the angle unchanged the look settles and gets its picture. The total of two is the look
    // at 0 degrees and the one at 90.
    draw();
    draw();
    EXPECT_EQ(drawer.cache().made(), 2u) << "still again: cached again";
    EXPECT_TRUE(sameRgb(seen({0, 0.9f}), kRed));
}

// Two sets of 600 dots, shown in turn: each frame needs more new pictures than the
// cache holds, and gives up the other set's.
TEST_F(SceneTest, KeepsToItsBoundAndStillDrawsEverything) {
    GameObject& setA = object("A");
    GameObject& setB = object("B");
    for (int i = 0; i < 600; ++i) {
        // Thirty columns by twenty rows; the integer division picks the row. The last dot, i =
        // 599, is in column 29 and row 19, at about (5.6, 2.7).
        const Vec3 at{-6 + (i % 30) * 0.4f, -3 + (i / 30) * 0.3f};
        // The widths run from 0.2 to 0.2599, a different one for each dot of a set, so that dots
        // do not share a picture as equal stars do.
        const float w = 0.2f + 0.0001f * static_cast<float>(i);
        drawable(object("Dot", at, &setA),
                 {.kind = ShapeKind::Ellipse, .w = w, .h = 0.2f, .fill = kRed});
        drawable(object("Dot", at, &setB),
                 {.kind = ShapeKind::Star, .w = w, .h = 0.2f, .fill = kRed});
    }
    for (int frame = 0; frame < 4; ++frame) {
        // Set A shows in frames 0 and 2, set B in frames 1 and 3, so each set comes back after the
        // other has claimed the cache.
        setA.setActive(frame % 2 == 0);
        setB.setActive(frame % 2 == 1);
        draw();
        EXPECT_LE(drawer.cache().size(), ShapeCache::kMaxPictures);
        EXPECT_LE(drawer.cache().pixels(), ShapeCache::kMaxPixels);
        // Both ends of the set are probed because dots for which the cache has no room must still
        // appear.
        EXPECT_TRUE(sameRgb(seen({-6, -3}), kRed)) << "the first dot, frame " << frame;
        EXPECT_TRUE(sameRgb(seen({-6 + 29 * 0.4f, -3 + 19 * 0.3f}), kRed)) << "the last dot";
    }
    // This many pictures over four frames means that those of a returning set were made anew, not
    // kept beyond the bound.
    EXPECT_GE(drawer.cache().made(), 4 * ShapeCache::kMaxPictures);
}

}  // namespace
}  // namespace enginetest
