/*
 * Checks how a Screen combines its window mode with the game's full-screen requests, and when it
 * tells its listener. The mode can override a request without losing it: fullScreenRequested()
 * keeps what was asked while fullScreen() gives the result. Leaving full screen holds until the
 * game asks again. A resolution request is kept to be read back, and an unusable size is refused
 * whole.
 */
#include "engine/services/screen.h"

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

namespace engine {
namespace {

TEST(ScreenTest, WindowModeDecidesWhetherAFullScreenRequestApplies) {
    struct Case {
        WindowMode mode;
        bool requested;
        bool fullScreen;
    };
    const Case cases[] = {
        {WindowMode::Auto, false, false},      {WindowMode::Auto, true, true},
        {WindowMode::FullScreen, false, true}, {WindowMode::FullScreen, true, true},
        {WindowMode::Windowed, false, false},  {WindowMode::Windowed, true, false},
    };
    for (const Case& c : cases) {
        Screen screen(c.mode);
        screen.requestFullScreen(c.requested);
        EXPECT_EQ(screen.fullScreenRequested(), c.requested);
        // FullScreen with a request of false still gives true here, and Windowed with a request of
        // true gives false, though the request itself reads back unchanged.
        EXPECT_EQ(screen.fullScreen(), c.fullScreen)
            << windowModeName(c.mode) << " requested=" << c.requested;
    }
}

TEST(ScreenTest, LeavingFullScreenHoldsInEveryModeUntilTheGameAsksAgain) {
    for (const WindowMode mode : {WindowMode::Auto, WindowMode::FullScreen}) {
        Screen screen(mode);
        int heard = 0;
        screen.setListener([&](const Screen&) { ++heard; });
        screen.requestFullScreen(true);
        screen.leaveFullScreen();
        EXPECT_FALSE(screen.fullScreen()) << windowModeName(mode);
        screen.leaveFullScreen();  // already windowed: nothing to tell
        // One call for the request and one for the first leave. In FullScreen mode the request
        // counts as a change although the mode alone already gives full screen.
        EXPECT_EQ(heard, 2) << windowModeName(mode);
        screen.setResolution(1280, 720, true);
        EXPECT_TRUE(screen.fullScreen()) << windowModeName(mode) << ": the game asked again";
    }
    Screen windowed(WindowMode::Windowed);
    windowed.leaveFullScreen();
    windowed.setResolution(1280, 720, true);
    EXPECT_FALSE(windowed.fullScreen());
}

TEST(ScreenTest, ListenerHearsEachChangeOnce) {
    Screen screen;
    int heard = 0;
    screen.setListener([&](const Screen&) { ++heard; });

    screen.requestFullScreen(false);  // no change
    screen.requestFullScreen(true);
    screen.requestFullScreen(true);
    EXPECT_EQ(heard, 1);

    screen.setResolution(1920, 1080, true);
    screen.setResolution(1920, 1080, true);
    // Full screen was already on, so the new size alone adds the second call.
    EXPECT_EQ(heard, 2);
    screen.setWindowSize(800, 450);  // reported by the front itself
    EXPECT_EQ(heard, 2);
}

TEST(ScreenTest, ResolutionRequestIsStoredForTheFront) {
    Screen screen;
    EXPECT_FALSE(screen.resolutionRequest());
    screen.requestFullScreen(true);

    screen.setResolution(1024, 576, false);
    ASSERT_TRUE(screen.resolutionRequest());
    EXPECT_EQ(*screen.resolutionRequest(), (ResolutionRequest{{1024, 576}, false}));
    EXPECT_FALSE(screen.fullScreenRequested());

    testkit::LogCapture log;
    // A zero width refuses the whole call: the old size stays and the true flag is not applied
    // either.
    screen.setResolution(0, 576, true);
    EXPECT_EQ(screen.resolutionRequest()->size, (ScreenSize{1024, 576}));
    EXPECT_FALSE(screen.fullScreenRequested());
    EXPECT_EQ(log.at(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace engine
