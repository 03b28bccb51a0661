// Labels through SDL_ttf with the system's font: placed like shapes, rasterised
// once per look, and harmless when no font exists.

#include "engine/render/text_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/offscreen.h"
#include "tests/engine/render/render_test_support.h"

namespace engine {
namespace {

// Each test starts with a new white 400 x 200 target and an empty cache, so cache.size() counts
// just the labels that test has drawn.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        target.clear(kWhite);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a machine without fonts
        // reports this one cause instead of a string of confusing pixel counts.
        ASSERT_FALSE(cache.fontPath().empty()) << "no font found; install fonts-dejavu-core";
    }

    int pixelsNear(Color color) const {
        return countPixels(target, [&](Color p) { return near(p, color, 0.05f); });
    }

    OffscreenTarget target{400, 200};
    // Built from the target's renderer, so it has to stay declared after target: members are
    // constructed in declaration order and destroyed in reverse.
    TextCache cache{target.renderer(), defaultFontPaths()};
};

TEST_F(TextTest, DrawsCentredInsideItsMeasuredBox) {
    const TextStyle style{.size = 40, .fill = kRed};
    const Vec2 size = cache.measure("Hello", style);
    ASSERT_GT(size.x, 60);
    ASSERT_GT(size.y, 30);
    cache.draw("Hello", style, {.at = {200, 100}});
    const PixelBounds b = drawnBounds(target, kWhite);
    ASSERT_FALSE(b.empty());
    // The label is centred on (200, 100), so the drawn pixels must fit in the measured box around
    // that point, with one pixel of slack for rounding. A measured width of 90, for example,
    // allows columns 154 to 246.
    EXPECT_GE(b.left, 200 - size.x / 2 - 1);
    EXPECT_LE(b.right, 200 + size.x / 2 + 1);
    EXPECT_GE(b.top, 100 - size.y / 2 - 1);
    EXPECT_LE(b.bottom, 100 + size.y / 2 + 1);
    // Looser than the box check, because the ink of the first and last glyph need not sit equally
    // far from the box edges.
    EXPECT_NEAR((b.left + b.right) / 2.0, 200, 4) << "ink centred horizontally";
    EXPECT_GT(pixelsNear(kRed), 100);
}

TEST_F(TextTest, LineBreaksStackLines) {
    const TextStyle style{.size = 30};
    const Vec2 one = cache.measure("Hi", style);
    const Vec2 two = cache.measure("Hi\nthere", style);
    EXPECT_GT(two.y, one.y * 1.8f);
    // "there" is wider than "Hi", so the width has to come from the widest line and not just the
    // first.
    EXPECT_GT(two.x, one.x);
}

struct LookCase {
    const char* name;
    std::string text;
    TextStyle style;
    Placement at;
    // True when drawing the row must add one cache entry, false when it must reuse the "Play"
    // label cached before the loop.
    bool rasterisesAgain;
};

// After one label is cached, only a change in what the glyphs look like makes
// a new texture; placement, tint and opacity are applied when copying.
TEST_F(TextTest, RasterisesEachLookOnce) {
    const TextStyle base{.size = 32, .fill = kBlue};
    for (int i = 0; i < 5; ++i) cache.draw("Play", base, {.at = {200, 100}});
    // The rows expecting no new texture rely on this entry being there already, hence the fatal
    // check before they run.
    ASSERT_EQ(cache.size(), 1u);
    TextStyle outlined = base;
    outlined.outline = kBlack;
    outlined.outlineWidth = 2;
    TextStyle thicker = outlined;
    thicker.outlineWidth = 4;
    TextStyle redOutline = outlined;
    redOutline.outline = kRed;
    // All rows share one cache, so each row marked true needs a look no earlier row has used. Size
    // 32.2 rounds to the 32 already cached, and an outline width without an outline colour leaves
    // the look as it was.
    const std::vector<LookCase> cases = {
        {"moved", "Play", base, {.at = {50, 50}}, false},
        {"turned_scaled_tinted",
         "Play",
         base,
         {.at = {200, 100}, .degrees = 30, .scale = {2, 2}, .tint = kRed, .opacity = 0.5f},
         false},
        {"other_text", "Stop", base, {.at = {200, 100}}, true},
        {"other_size", "Play", {.size = 33, .fill = kBlue}, {.at = {200, 100}}, true},
        {"size_rounds_to_same_pixels", "Play", {.size = 32.2f, .fill = kBlue}, {}, false},
        {"other_fill", "Play", {.size = 32, .fill = kRed}, {.at = {200, 100}}, true},
        {"outlined", "Play", outlined, {.at = {200, 100}}, true},
        {"thicker_outline", "Play", thicker, {.at = {200, 100}}, true},
        {"outline_colour", "Play", redOutline, {.at = {200, 100}}, true},
        {"outline_width_without_colour",
         "Play",
         {.size = 32, .fill = kBlue, .outlineWidth = 3},
         {},
         false},
    };
    for (const LookCase& c : cases) {
        const size_t before = cache.size();
        cache.draw(c.text, c.style, c.at);
        // The repeat must find what the first draw stored, so a new look grows the cache by one
        // and not by two.
        cache.draw(c.text, c.style, c.at);
        EXPECT_EQ(cache.size(), before + (c.rasterisesAgain ? 1 : 0)) << c.name;
    }
}

TEST_F(TextTest, TurnsAndScalesLikeShapes) {
    const TextStyle style{.size = 24, .fill = kBlack};
    // Six wide letters make a label much wider than it is tall, so a quarter turn clearly swaps
    // the two extents.
    const Vec2 size = cache.measure("WWWWWW", style);
    cache.draw("WWWWWW", style, {.at = {200, 100}, .degrees = 90});
    const PixelBounds turned = drawnBounds(target, kWhite);
    EXPECT_GT(turned.height(), turned.width() * 2);
    EXPECT_LE(turned.height(), size.x + 2);

    target.clear(kWhite);
    cache.draw("WWWWWW", style, {.at = {200, 100}, .scale = {2, 2}});
    const PixelBounds scaled = drawnBounds(target, kWhite);
    // The ink is somewhat narrower than its measured box, so doubling it is checked as a range: a
    // measured width of 100 must draw more than 160 and at most 202 pixels wide.
    EXPECT_GT(scaled.width(), size.x * 1.6f);
    EXPECT_LE(scaled.width(), size.x * 2 + 2);
}

TEST_F(TextTest, TintAndOpacityMultiplyTheGlyphs) {
    // White glyphs show the tint itself, since {1, 1, 1} times {1, 0, 0} is {1, 0, 0}.
    cache.draw("HHHH", {.size = 48, .fill = kWhite}, {.at = {200, 100}, .tint = {1, 0, 0}});
    EXPECT_GT(pixelsNear(kRed), 200);
    target.clear(kWhite);
    cache.draw("HHHH", {.size = 48, .fill = kBlue}, {.at = {200, 100}, .opacity = 0.5f});
    // Half of blue over half of the white background: red and green become 0 * 0.5 + 1 * 0.5 =
    // 0.5, and blue stays 1. No pixel may keep the full blue.
    EXPECT_GT(pixelsNear({0.5f, 0.5f, 1}), 200);
    EXPECT_EQ(pixelsNear(kBlue), 0);
}

TEST_F(TextTest, OutlineRingsTheGlyphs) {
    const TextStyle plain{.size = 40, .fill = kWhite};
    TextStyle outlined = plain;
    outlined.outline = kBlack;
    outlined.outlineWidth = 3;
    const Vec2 a = cache.measure("Hi", plain), b = cache.measure("Hi", outlined);
    // An outline 3 wide adds 3 on both sides, so each dimension grows by 6.
    EXPECT_NEAR(b.x, a.x + 6, 1);
    EXPECT_NEAR(b.y, a.y + 6, 1);
    // Grey replaces the white from SetUp so that both the black and the white pixels counted below
    // can come only from the label.
    target.clear({0.5f, 0.5f, 0.5f});
    cache.draw("Hi", outlined, {.at = {200, 100}});
    EXPECT_GT(pixelsNear(kBlack), 100);
    EXPECT_GT(pixelsNear(kWhite), 100);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    LogCapture log;
    cache.draw("", {.size = 40, .fill = kRed}, {.at = {200, 100}});
    EXPECT_TRUE(drawnBounds(target, kWhite).empty());
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST_F(TextTest, ChangingLabelsStayWithinTheCacheLimit) {
    // Every number is a different text and so needs its own entry, which takes the cache 40 labels
    // past its limit.
    for (size_t i = 0; i < TextCache::kMaxLabels + 40; ++i) {
        cache.draw(std::to_string(i), {.size = 12, .fill = kBlack}, {.at = {200, 100}});
    }
    EXPECT_EQ(cache.size(), TextCache::kMaxLabels);
}

// Does without the fixture, whose SetUp insists on a font. Three draws and a measure share a
// single warning, so a missing font doesn't flood the log each frame.
TEST(TextWithoutFont, DrawsNothingAndWarnsOnce) {
    LogCapture log;
    OffscreenTarget target{200, 100};
    target.clear(kWhite);
    TextCache cache{target.renderer(), {"no/such/font.ttf", "nor/this.ttf"}};
    for (int i = 0; i < 3; ++i) cache.draw("Hello", {.size = 30, .fill = kRed}, {.at = {100, 50}});
    EXPECT_EQ(cache.measure("Hello", {.size = 30}), (Vec2{0, 0}));
    EXPECT_TRUE(cache.fontPath().empty());
    EXPECT_TRUE(drawnBounds(target, kWhite).empty());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.mentions("no/such/font.ttf"));
}

// Sets PLAYHOUSE_FONT for one test and puts back what was there.
class FontVariable {
public:
    explicit FontVariable(const std::string& value) {
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("PLAYHOUSE_FONT")) old_ = old;
        ::setenv("PLAYHOUSE_FONT", value.c_str(), 1);
    }
    ~FontVariable() {
        if (old_) {
            ::setenv("PLAYHOUSE_FONT", old_->c_str(), 1);
        } else {
            ::unsetenv("PLAYHOUSE_FONT");
        }
    }
    // A copy would restore the variable a second time, possibly over a later choice.
    FontVariable(const FontVariable&) = delete;
    FontVariable& operator=(const FontVariable&) = delete;

private:
    // Empty when the variable was not set at all, which the destructor must tell apart from one
    // set to an empty string.
    std::optional<std::string> old_;
};

TEST(FontLookup, EnvironmentChoiceComesFirst) {
    const std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(regular)) GTEST_SKIP() << "needs " << regular;
    // Has to be set before defaultFontPaths() is called, and stays in force until the end of the
    // test.
    FontVariable chosen{regular};
    ASSERT_FALSE(defaultFontPaths().empty());
    EXPECT_EQ(defaultFontPaths().front(), regular);
    OffscreenTarget target{16, 16};
    TextCache cache{target.renderer(), defaultFontPaths()};
    EXPECT_EQ(cache.fontPath(), regular);
}

TEST(FontLookup, UnusableEnvironmentChoiceFallsBackToKnownFonts) {
    FontVariable chosen{"no/such/font.ttf"};
    OffscreenTarget target{16, 16};
    // The unusable path heads the list, so the cache must move on to a later one that loads. This
    // needs some known font on the machine.
    TextCache cache{target.renderer(), defaultFontPaths()};
    EXPECT_NE(cache.fontPath(), "no/such/font.ttf");
    EXPECT_FALSE(cache.fontPath().empty());
}

}  // namespace
}  // namespace engine
