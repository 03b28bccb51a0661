// The start menu's requests of the ad manager: the "Selection" button's interstitial
// after its scene load, and, with the family profile, the parent gate on the store links.

#include "ads_fixture.h"
#include "engine/services/links.h"
#include "game/shell/menu_navigation.h"

namespace adstest {
namespace {

// Builds small start-menu scenes as text, presses their buttons and checks the scene, the ad and
// the store links that result. Each test first calls openMenu, which starts the game, loads a menu
// and waits long enough for an interstitial to load. The buttons share one handler on the "Next"
// object, so the results differ by button name and by the optional gate component. The same menu
// is registered with and without an ad manager, which lets one test show that loading a scene does
// not depend on it.
std::string menuButton(const char* name, int x, bool gate) {
    return std::string(R"({ "name": ")") + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0], "components": [ { "type": "Image" }, { "type": "Button",
               "onClick": [ { "target": "Next", "call": "OnBtnCLick" } ] })" +
           (gate ? R"(, { "type": "ParentGate" })" : "") + " ] }";
}

class Menu : public AdsTest {
protected:
    Menu() {
        const std::string menu =
            R"({ "name": "Next", "components": [ { "type": "Next" } ] },)" +
            canvas(menuButton("play", -300, false) + "," + menuButton("Selection", -100, false) +
                   "," + menuButton("rate", 100, true) + "," + menuButton("more", 300, true));
        // "Menu" and "Bare menu" differ just in the ad manager, so a different result between them
        // comes from its absence. "Selection" stays empty because the tests ask for nothing but
        // its name.
        scene("Menu", std::string(kAdManager) + "," + menu);
        scene("Bare menu", menu);
        scene("Selection", "");
    }
    void openMenu(const char* name = "Menu", bool familyProfile = false) {
        startGame(familyProfile);
        load(name);
        seconds(kLatency + 0.1);  // the interstitial has loaded
    }
    std::string sceneName() { return host().runtime().activeScene()->name(); }
    std::vector<std::string> opened() {
        // The cast to a reference throws std::bad_cast if the host holds another kind of link
        // opener, so a wrong setup cannot pass as an empty list.
        return dynamic_cast<RecordingLinkOpener&>(*host().services().links).opened();
    }
};

TEST_F(Menu, SelectionLoadsItsSceneThenShowsTheInterstitialWithoutTheAppOpenFlag) {
    openMenu();
    click("Canvas/Selection");
    EXPECT_EQ(sceneName(), "Selection");
    EXPECT_EQ(fullScreen(), FullScreenKind::Interstitial);
    EXPECT_FALSE(play().appOpen.fullScreenAsked);
}

TEST_F(Menu, PlayLoadsTheSameSceneAndNeverTouchesTheAdManager) {
    openMenu();
    // Taken before the press, so the checks below can tell that the same loaded ad is still in
    // place, neither shown nor replaced.
    const auto interstitial = play().adManager.interstitial;
    click("Canvas/play");
    frames(1);
    EXPECT_EQ(sceneName(), "Selection");
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_EQ(play().adManager.interstitial, interstitial);
    EXPECT_TRUE(interstitial->isLoaded());
}

TEST_F(Menu, WithoutAnAdManagerSelectionStillLoadsAndTheRequestIsSkipped) {
    openMenu("Bare menu");
    click("Canvas/Selection");
    EXPECT_EQ(sceneName(), "Selection");
    EXPECT_FALSE(play().adManager.interstitial);
    // The absent ad manager must not be recorded as a missing reference: the request is skipped
    // silently.
    EXPECT_TRUE(missingReferences().empty());
}

struct Gate {
    const char* name;
    bool family;
    const char* button;
    double held;
    bool opens;
};

class ParentGate : public Menu, public ::testing::WithParamInterface<Gate> {};

TEST_P(ParentGate, StoreLinksOpenOnlyAfterATwoSecondHoldWithTheFamilyProfile) {
    const Gate& g = GetParam();
    openMenu("Menu", g.family);
    press(std::string("Canvas/") + g.button, g.held);
    // The expected links are read from a default Settings instead of being written out here, so
    // changing a default link needs no change in this test.
    const Settings links;
    const std::string link =
        std::string(g.button) == "rate" ? links.appStoreLink : links.developerStoreLink;
    // Comparing the whole list also catches a link opened twice or the other button's link.
    EXPECT_EQ(opened(), g.opens ? std::vector<std::string>{link} : std::vector<std::string>{});
    EXPECT_EQ(sceneName(), "Menu");
}

// The 1.9 and 2 second cases enclose the limit: the first must open nothing, the second must open
// the link. A hold of 0 is a plain tap.
INSTANTIATE_TEST_SUITE_P(Presses, ParentGate,
                         ::testing::Values(Gate{"OffTap", false, "rate", 0, true},
                                           Gate{"OffTapMore", false, "more", 0, true},
                                           Gate{"OnTap", true, "rate", 0, false},
                                           Gate{"OnAlmostTwoSeconds", true, "rate", 1.9, false},
                                           Gate{"OnTwoSeconds", true, "rate", 2, true},
                                           Gate{"OnTapMore", true, "more", 0, false},
                                           Gate{"OnTwoSecondsMore", true, "more", 2.2, true}),
                         [](const ::testing::TestParamInfo<Gate>& p) { return p.param.name; });

}  // namespace
}  // namespace adstest
