// Headless target and PNG snapshots, with real files in a temporary folder.

#include "engine/render/offscreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/painter.h"
#include "tests/engine/render/render_test_support.h"

namespace engine {
namespace {

// The tolerance in near matters here: 0.5 has no exact 8-bit value, so it reads back as 127/255 or
// 128/255.
TEST(OffscreenTarget, ReadsBackWhatWasDrawn) {
    OffscreenTarget target{64, 32};
    EXPECT_EQ(target.width(), 64);
    EXPECT_EQ(target.height(), 32);
    target.clear({0, 0.5f, 1});
    EXPECT_TRUE(near(target.readPixel(0, 0), {0, 0.5f, 1}));
    EXPECT_TRUE(near(target.readPixel(63, 31), {0, 0.5f, 1}));
    // Columns run from 0 to 63, so x = 64 is the first one outside, and x = -1 is outside on the
    // other side.
    EXPECT_TRUE(near(target.readPixel(64, 0), {0, 0, 0, 0})) << "outside reads as transparent";
    EXPECT_TRUE(near(target.readPixel(-1, 5), {0, 0, 0, 0}));
}

TEST(SavePng, WritesTheFrameThatReloadsUnchanged) {
    TempFolder folder;
    OffscreenTarget target{120, 80};
    target.clear(kWhite);
    Painter painter{target.renderer()};
    // A rectangle is centred on its position, so this one covers about x 20 to 40 and y 35 to 45.
    // The probe at (30, 40) is its middle, and (5, 5) is background.
    painter.draw({.kind = ShapeKind::Rect, .w = 20, .h = 10, .fill = {0.2f, 0.4f, 0.8f}},
                 {.at = {30, 40}});
    const std::string path = folder / "frame.png";
    ASSERT_TRUE(savePng(target.renderer(), path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks a surface format to suit the file. Converting to four bytes per pixel is
    // what makes the Uint32 cast below valid.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 120);
    EXPECT_EQ(argb->h, 80);
    const auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so the row is found with byte arithmetic
        // before the cast to pixels.
        const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
        Uint8 r, g, b, a;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], argb->format, &r, &g, &b, &a);
        return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    };
    EXPECT_TRUE(near(pixel(30, 40), {0.2f, 0.4f, 0.8f}));
    EXPECT_TRUE(near(pixel(5, 5), kWhite));
    SDL_FreeSurface(argb);
}

TEST(SavePng, ReportsAFolderThatDoesNotExist) {
    TempFolder folder;
    LogCapture log;
    OffscreenTarget target{16, 16};
    EXPECT_FALSE(savePng(target.renderer(), folder / "missing/frame.png"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.mentions("frame.png"));
}

TEST(SavePng, ReportsAMissingRenderer) {
    LogCapture log;
    // The name is relative, so the file would land in the working directory. A frame.png already
    // lying there would fail the last check.
    EXPECT_FALSE(savePng(nullptr, "frame.png"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_FALSE(std::filesystem::exists("frame.png"));
}

}  // namespace
}  // namespace engine
