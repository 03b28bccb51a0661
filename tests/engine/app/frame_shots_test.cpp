// Shots through the real parts: a small scene file loaded, a frame run, the shot written
// as a PNG and read back.

#include "engine/app/frame_shots.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/app/engine_parts.h"
#include "engine/app/engine_types.h"
#include "engine/app/game_host.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// Camera at x = 1, 2 units to the top edge: 180 pixels a unit, x = 1 at the centre.
constexpr const char* kSmallScene = R"({ "objects": [
  { "name": "Camera", "position": [1, 0, -10],
    "components": [ { "type": "Camera", "orthographicSize": 2, "background": "#204060" } ] },
  { "name": "Red", "position": [0, 0],
    "components": [ { "type": "SpriteRenderer", "shape": "rect", "width": 1, "height": 1,
                      "fill": "#ff0000" } ] },
  { "name": "Blue", "position": [2, 1],
    "components": [ { "type": "Image", "shape": "ellipse", "width": 0.5, "height": 0.5,
                      "fill": "#0000ff" } ] },
  { "name": "Hidden", "position": [-1, -1], "active": false,
    "components": [ { "type": "SpriteRenderer", "shape": "rect", "fill": "#00ff00" } ] },
  { "name": "Framed", "position": [1.5, -1],
    "components": [ { "type": "SpriteRenderer", "shape": "rect", "width": 1, "height": 1,
                      "fill": "#ffffff", "outline": "#000000", "outlineWidth": 0.1 } ] }
] })";

// A shot read back for looking at single pixels. Whatever pixel format the file loads as, it is
// converted to 32 bits a pixel, which the reading of a pixel relies on. If loading or converting
// fails, the surface stays null and the size 0 by 0, so a test must check the surface before it
// asks for a pixel.
struct Picture {
    int w = 0, h = 0;
    SDL_Surface* argb = nullptr;

    explicit Picture(const std::string& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            // The conversion makes a second surface, so the loaded one is freed here whether or
            // not that worked.
            SDL_FreeSurface(loaded);
        }
        if (argb) {
            w = argb->w;
            h = argb->h;
        }
    }
    // The picture owns its surface, and copying is ruled out below because two copies would free
    // it twice. SDL accepts null here, so a picture that failed to load needs no special case.
    ~Picture() { SDL_FreeSurface(argb); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // "#rrggbb" of a pixel.
    std::string at(int x, int y) const {
        // The pitch is the length of a row in bytes and may include padding, so the row is found
        // with a byte pointer and only then read as 32-bit pixels. The position is not checked and
        // must lie inside the picture.
        const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], argb->format, &r, &g, &b);
        // Room for the hash sign, six hex digits and the closing zero.
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
        return text;
    }
};

class FrameShotsTest : public ::testing::Test {
protected:
    // Runs anew for each test, so each has its own folder with the scene in it. The folders must
    // exist before the file is written, and the member holding the temporary folder is built
    // before this body starts.
    FrameShotsTest() {
        std::filesystem::create_directories(dir / "content/scenes");
        testkit::writeText(dir / "content/scenes/Small.json", kSmallScene);
        registerEngineTypes();
    }
    std::string shotFile(const std::string& name) const { return (dir / name).string(); }

    testkit::TempDir dir;
};

// The expected pixels follow from the scene's scale. The camera's x = 1 falls on column 640 and y
// = 0 on row 360, with rows counted downwards. Blue at (2, 1) is therefore at 640 + 180 = 820 and
// 360 - 180 = 180.
TEST_F(FrameShotsTest, ShowTheSceneWhereItPutsItsShapes) {
    HostOptions options{.contentRoot = (dir / "content").string(), .dataDir = dir.path().string()};
    options.settings = false;
    GameHost host(options);
    EngineParts parts = installEngineParts(host, Front::Headless);
    ASSERT_TRUE(host.loadScene("Small"));
    host.frame(1.0 / 60);
    std::string error;
    ASSERT_TRUE(parts.shots->shoot(shotFile("small.png"), error)) << error;

    const Picture shot(shotFile("small.png"));
    // Stops the test if the file could not be read, as the pixel checks below go through this
    // pointer.
    ASSERT_NE(shot.argb, nullptr) << IMG_GetError();
    EXPECT_EQ(shot.w, 1280);
    EXPECT_EQ(shot.h, 720);
    EXPECT_EQ(shot.at(460, 360), "#ff0000") << "Red, one unit left of the camera";
    // Red is one unit wide, so it reaches 90 pixels from its centre at (460, 360): columns 370 to
    // 550 and rows 270 to 450. This point is 5 pixels inside the top left corner, and the next one
    // is 10 pixels outside the left edge.
    EXPECT_EQ(shot.at(375, 275), "#ff0000") << "its corner, 90 pixels out";
    EXPECT_EQ(shot.at(360, 360), "#204060") << "beyond its edge";
    EXPECT_EQ(shot.at(820, 180), "#0000ff") << "Blue, up and to the right";
    // The middle of where Hidden would be: 640 - 360 = 280 and 360 + 180 = 540. Background here
    // shows that the inactive object was skipped.
    EXPECT_EQ(shot.at(280, 540), "#204060") << "Hidden is not drawn";
    EXPECT_EQ(shot.at(730, 540), "#ffffff") << "Framed's middle";
    // Framed is centred on column 730 and ends at 820. Its outline is 0.1 units, or 18 pixels,
    // thick, so a point 5 pixels from the edge is black.
    EXPECT_EQ(shot.at(815, 540), "#000000") << "Framed's outline, inside its edge";
    EXPECT_EQ(shot.at(5, 5), "#204060");
}

TEST_F(FrameShotsTest, SayWhyAShotCannotBeWritten) {
    HostOptions options{.contentRoot = (dir / "content").string(), .dataDir = dir.path().string()};
    options.settings = false;
    GameHost host(options);
    EngineParts parts = installEngineParts(host, Front::Headless);
    ASSERT_TRUE(host.loadScene("Small"));
    std::string error;
    // The folders in this path were not made, so the write fails; the shot must return false and
    // put the path into the error text.
    EXPECT_FALSE(parts.shots->shoot(shotFile("no/such/folder/small.png"), error));
    EXPECT_NE(error.find("no/such/folder/small.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
