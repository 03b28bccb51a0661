// PNG images drawn as shapes: loaded once from real files, placed like any shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "tests/engine/render/render_test_support.h"

namespace engine {
namespace {

// A pixel to read back, given as an offset from the centre of the placed picture, and the colour
// expected there.
struct Probe {
    Vec2 offset;
    Color color;
};

struct PictureCase {
    const char* name;
    // Zero for both draws the picture at its own 20 x 10 size.
    float w, h;
    Placement at;  // relative: `at.at` is added to the centre
    std::vector<Probe> probes;
    // GoogleTest finds this by its name and signature and prints the row's name in failures.
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

// A 20 x 10 picture, red on the left half and blue on the right, saved by the
// engine's own PNG writer.
class Picture : public ::testing::Test {
protected:
    void SetUp() override {
        OffscreenTarget source{20, 10};
        source.clear(kBlue);
        Painter sourcePainter{source.renderer()};
        // Shapes are placed by their centre, so a 10 x 10 square at (5, 5) covers columns 0 to 9
        // and leaves the right half blue.
        sourcePainter.draw({.kind = ShapeKind::Rect, .w = 10, .h = 10, .fill = kRed},
                           {.at = {5, 5}});
        ASSERT_TRUE(savePng(source.renderer(), picture));
        target.clear(kWhite);
    }

    ShapeDef shape(float w, float h) const {
        return {.kind = ShapeKind::Texture, .w = w, .h = h, .path = picture};
    }

    TempFolder folder;
    // Built from folder, which must therefore be declared first.
    std::string picture = folder / "halves.png";
    OffscreenTarget target{200, 200};
    Painter painter{target.renderer()};
};

// Adds the parameter in a class of its own, so that plain TEST_F tests can still use Picture.
class PictureTest : public Picture, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, DrawsWherePlaced) {
    const PictureCase& c = GetParam();
    Placement at = c.at;
    // Puts the centre at (100, 100), so an unscaled picture spans x 90 to 110 and y 95 to 105, and
    // a probe at {-12, 0} reads the background at x = 88.
    at.at = Vec2{100, 100} + c.at.at;
    painter.draw(shape(c.w, c.h), at);
    for (const Probe& p : c.probes) {
        const Color seen = target.readPixel(int(100 + p.offset.x), int(100 + p.offset.y));
        EXPECT_TRUE(sameRgb(seen, p.color)) << "at " << ::testing::PrintToString(p.offset)
                                            << " saw " << ::testing::PrintToString(seen);
    }
}

// The probes follow the two halves. A clockwise quarter turn takes the red at {-5, 0} to {0, -5},
// above the centre because y grows downwards. The tint {0, 1, 1} removes red's only channel,
// giving black, and leaves blue alone. Half opacity over white turns red into {1, 0.5, 0.5}.
INSTANTIATE_TEST_SUITE_P(
    Placements, PictureTest,
    ::testing::Values(
        PictureCase{"natural_size",
                    0,
                    0,
                    {},
                    {{{-5, 0}, kRed}, {{5, 0}, kBlue}, {{-12, 0}, kWhite}, {{0, -7}, kWhite}}},
        PictureCase{
            "stretched", 60, 30, {}, {{{-25, -12}, kRed}, {{25, 12}, kBlue}, {{-32, 0}, kWhite}}},
        PictureCase{"mirrored", 0, 0, {.scale = {-1, 1}}, {{{-5, 0}, kBlue}, {{5, 0}, kRed}}},
        PictureCase{"turned_clockwise",
                    0,
                    0,
                    {.degrees = 90},
                    {{{0, -5}, kRed}, {{0, 5}, kBlue}, {{-8, 0}, kWhite}}},
        PictureCase{"scaled", 0, 0, {.scale = {2, 2}}, {{{-15, 0}, kRed}, {{15, 0}, kBlue}}},
        PictureCase{"tinted", 0, 0, {.tint = {0, 1, 1}}, {{{-5, 0}, kBlack}, {{5, 0}, kBlue}}},
        PictureCase{"half_opacity",
                    0,
                    0,
                    {.opacity = 0.5f},
                    {{{-5, 0}, {1, 0.5f, 0.5f}}, {{5, 0}, {0.5f, 0.5f, 1}}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Picture, LoadsEachFileOnce) {
    for (int i = 0; i < 3; ++i) painter.draw(shape(0, 0), {.at = {100, 100}});
    EXPECT_EQ(painter.textures().size(), 1u);
    // Two lookups must hand out the same texture, not merely equal pictures.
    EXPECT_EQ(painter.textures().get(picture).texture, painter.textures().get(picture).texture);
    EXPECT_EQ(painter.textures().get(picture).w, 20);
    EXPECT_EQ(painter.textures().get(picture).h, 10);
}

TEST(MissingPicture, DrawsNothingAndWarnsOnce) {
    LogCapture log;
    OffscreenTarget target{64, 64};
    target.clear(kWhite);
    Painter painter{target.renderer()};
    // Has a size of its own, so anything drawn in place of the picture would show up in the bounds
    // below.
    const ShapeDef missing{.kind = ShapeKind::Texture, .w = 40, .h = 40, .path = "no-such.png"};
    for (int i = 0; i < 3; ++i) painter.draw(missing, {.at = {32, 32}});
    EXPECT_TRUE(drawnBounds(target, kWhite).empty());
    // Three draws but one warning: the failed load must be remembered as well.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.mentions("no-such.png"));
}

}  // namespace
}  // namespace engine
