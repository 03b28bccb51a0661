// What the ads put on the screen: where banners stand, that a full-screen ad takes the
// presses meant for the scene, and what is drawn.

#include "ad_fixture.h"
#include "engine/ads/ad_layout.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_drawer.h"

namespace enginetest {
namespace {

struct PlaceCase {
    const char* name;
    AdSize size;
    AdPosition position;
    ScreenRect expected;
};

class BannerPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BannerPlace, StandsAtItsPosition) {
    EXPECT_EQ(bannerRect(GetParam().size, GetParam().position), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, BannerPlace,
    ::testing::Values(
        PlaceCase{"full_width_top", AdSize::fullWidth(), AdPosition::Top, {0, 0, 1280, 50}},
        PlaceCase{"full_width_bottom", AdSize::fullWidth(), AdPosition::Bottom, {0, 670, 1280, 50}},
        PlaceCase{"large_bottom_left",
                  AdSize::mediumRectangle(),
                  AdPosition::BottomLeft,
                  {0, 470, 300, 250}},
        PlaceCase{"banner_top_right", AdSize::banner(), AdPosition::TopRight, {960, 0, 320, 50}},
        PlaceCase{
            "banner_bottom_right", AdSize::banner(), AdPosition::BottomRight, {960, 670, 320, 50}},
        PlaceCase{"banner_top_left", AdSize::banner(), AdPosition::TopLeft, {0, 0, 320, 50}},
        PlaceCase{
            "large_centre", AdSize::mediumRectangle(), AdPosition::Center, {490, 235, 300, 250}}),
    [](const auto& param) { return std::string(param.param.name); });

class AdScreenTest : public AdTest {
protected:
    std::shared_ptr<BannerAd> largeBanner() {
        auto banner =
            ads->createBanner("sample/banner", AdSize::mediumRectangle(), AdPosition::BottomLeft);
        banner->load(ads->plainRequest());
        return banner;
    }
    std::shared_ptr<InterstitialAd> shownInterstitial() {
        auto ad = ads->createInterstitial("sample/interstitial");
        ad->load(ads->plainRequest());
        seconds(kLatency);
        ad->show();
        frames(1);
        return ad;
    }
};

// Every full-screen ad says plainly that it is one; the app-open ad, shown at a first
// launch too, does not greet the child as if coming back.
TEST(AdArtWords, EveryFullScreenAdSaysAdAndTheAppOpenAdFitsAFirstLaunch) {
    for (FullScreenKind kind :
         {FullScreenKind::Interstitial, FullScreenKind::Rewarded, FullScreenKind::AppOpen})
        EXPECT_EQ(std::string(AdArt::words(kind)[0]), "Ad");
    EXPECT_EQ(std::string(AdArt::words(FullScreenKind::AppOpen)[1]).find("back"),
              std::string::npos);
}

TEST_F(AdScreenTest, BannerShowsOnceLoadedUntilHiddenAndStaysAcrossSceneLoads) {
    auto banner = largeBanner();
    EXPECT_FALSE(ads->screen().bannerOnScreen(banner.get()));  // nothing to show yet
    seconds(kLatency);
    EXPECT_EQ(ads->screen().bannerOnScreen(banner.get()), (ScreenRect{0, 470, 300, 250}));

    rt.loadNow("Hall");
    frames(1);
    EXPECT_TRUE(ads->screen().bannerOnScreen(banner.get()));

    banner->hide();
    EXPECT_FALSE(ads->screen().bannerOnScreen(banner.get()));
    banner->show();
    EXPECT_TRUE(ads->screen().bannerOnScreen(banner.get()));
    banner->destroy();
    EXPECT_FALSE(ads->screen().bannerOnScreen(banner.get()));
}

// Loaded hidden, as the large banner is: it stays off until asked for.
TEST_F(AdScreenTest, BannerHiddenBeforeItLoadsStaysHidden) {
    auto banner = largeBanner();
    banner->hide();
    seconds(kLatency);
    EXPECT_FALSE(ads->screen().bannerOnScreen(banner.get()));
    banner->show();
    EXPECT_TRUE(ads->screen().bannerOnScreen(banner.get()));
}

TEST_F(AdScreenTest, FullScreenAdSwallowsPressesMeantForTheScene) {
    GameObject& button = centreButton();
    frames(1);
    auto ad = shownInterstitial();

    tap({640, 360});  // on the button behind the ad
    EXPECT_EQ(journal(), Lines{});
    EXPECT_EQ(selectedObjectName(rt), "");
    EXPECT_EQ(ads->screen().showing(), FullScreenKind::Interstitial);

    tap(closeButtonRect().centre());
    EXPECT_EQ(ads->screen().showing(), std::nullopt);
    tap({640, 360});
    EXPECT_EQ(journal(), Lines{"button:A"});
    EXPECT_EQ(selectedObjectName(rt), button.name());
}

// A press that closes the ad ends there: its release clicks nothing behind it.
TEST_F(AdScreenTest, ThePressThatClosesTheAdKeepsItsRelease) {
    GameObject& button = centreButton();
    button.transform().setPosition(screenToWorld(rt, closeButtonRect().centre(), 10));
    frames(1);
    auto ad = shownInterstitial();
    press(closeButtonRect().centre());
    EXPECT_EQ(ads->screen().showing(), std::nullopt);
    release();
    EXPECT_EQ(journal(), Lines{});
}

// A gesture begun in the scene before the ad came still ends in the scene.
TEST_F(AdScreenTest, AGestureFromBeforeTheAdEndsInTheScene) {
    centreButton();
    frames(1);
    press({640, 360});
    auto ad = shownInterstitial();
    release();
    EXPECT_EQ(journal(), Lines{"button:A"});
}

TEST_F(AdScreenTest, DrawsTheBannerAndTheCloseButtonOverTheScene) {
    auto banner = largeBanner();
    seconds(kLatency);
    OffscreenTarget target;
    SceneDrawer drawer(target.renderer());

    renderer->drawOnto(drawer);
    const Color card = target.readPixel(150, 700);
    EXPECT_GT(card.r, 0.9f);  // the banner's pale card at the bottom left
    EXPECT_GT(card.g, 0.9f);

    auto ad = shownInterstitial();
    renderer->drawOnto(drawer);
    const Vec2 close = closeButtonRect().centre();
    const Color red = target.readPixel(static_cast<int>(close.x) - 30, static_cast<int>(close.y));
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.g, 0.4f);
    const Color sky = target.readPixel(40, 360);  // the panel covers the whole screen
    EXPECT_GT(sky.b, 0.9f);
    EXPECT_LT(sky.r, 0.7f);
}

// The still parts of a full-screen ad are pictures made on its first frame and then only
// copied; its turning sun, drawn directly, makes none.
TEST_F(AdScreenTest, AShownAdMakesItsPicturesOnce) {
    OffscreenTarget target;
    SceneDrawer drawer(target.renderer());
    renderer->drawOnto(drawer);
    const std::uint64_t scene = drawer.cache().made();

    auto ad = shownInterstitial();
    renderer->drawOnto(drawer);
    const std::uint64_t shown = drawer.cache().made();
    EXPECT_GT(shown, scene);
    for (int frame = 0; frame < 5; ++frame) {
        seconds(0.1);
        renderer->drawOnto(drawer);
    }
    EXPECT_EQ(drawer.cache().made(), shown);
}

}  // namespace
}  // namespace enginetest
