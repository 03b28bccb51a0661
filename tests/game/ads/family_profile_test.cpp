// The family profile of the settings: every request carries the family programme's
// tags, no app-open ad shows, the two banners never share the screen, and the store
// links wait behind a parent gate. Off, everything is as without it.

#include "ads_fixture.h"

namespace adstest {
namespace {

using game::AppOpenAdManager;

struct Profile {
    const char* name;
    bool family;
};

class FamilyProfile : public AdsTest, public ::testing::WithParamInterface<Profile> {
protected:
    FamilyProfile() {
        scene("Menu", std::string(kAdManager) + "," + kAppOpen + R"(, { "prefab": "big banner" },
            { "name": "Panel", "active": false,
              "children": [ { "prefab": "big banner handler" } ] })");
        startGame(family());
    }
    static bool family() { return GetParam().family; }
    AppOpenAdManager& appOpen() {
        return find("AppOpenAdManager").getComponent<AppOpenAdManager>();
    }
};

TEST_P(FamilyProfile, EveryRequestCarriesTheFamilyTagsOnlyWhenOn) {
    load("Menu");
    frames(1);
    const AdRequest expected =
        family() ? AdRequest{.childDirected = true, .maxContentRating = "G"} : AdRequest{};
    EXPECT_EQ(play().adManager.interstitialRequest, expected);
    EXPECT_EQ(play().adManager.rewardedRequest, expected);
    EXPECT_EQ(ads().lastRequest(), expected);  // the large banner's, made last
    if (!family()) {
        EXPECT_EQ(appOpen().request, expected);
    }
}

TEST_P(FamilyProfile, NoAppOpenAdShowsWhenOn) {
    load("Menu");
    until(3.5);
    EXPECT_EQ(fullScreen(), family() ? std::nullopt : std::optional(FullScreenKind::AppOpen));
    if (!family()) {
        ASSERT_TRUE(driver().close());
    }
    seconds(kLatency + 0.1);

    host().lifecycle().setBackground();
    frames(1);
    host().lifecycle().setForeground();
    frames(2);
    EXPECT_EQ(fullScreen(), family() ? std::nullopt : std::optional(FullScreenKind::AppOpen));
    EXPECT_EQ(find("AppOpenAdManager").scene(), &host().runtime().keptScene());
}

TEST_P(FamilyProfile, TheBannerAndTheLargeBannerNeverShowTogetherWhenOn) {
    load("Menu");
    seconds(kLatency + 0.1);
    ASSERT_TRUE(shown(play().adManager.banner));

    find("Panel").setActive(true);
    frames(1);
    EXPECT_TRUE(shown(play().largeBanner.banner));
    EXPECT_EQ(shown(play().adManager.banner), !family());

    ask(&game::AdManagerCalls::bannerShow);  // as the loading panel does when it goes
    frames(1);
    EXPECT_TRUE(shown(play().adManager.banner));
    EXPECT_EQ(shown(play().largeBanner.banner), !family());
}

INSTANTIATE_TEST_SUITE_P(Settings, FamilyProfile,
                         ::testing::Values(Profile{"Off", false}, Profile{"On", true}),
                         [](const ::testing::TestParamInfo<Profile>& p) { return p.param.name; });

}  // namespace
}  // namespace adstest
