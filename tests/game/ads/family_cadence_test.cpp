// The interstitials of returns home to the place list: with the family profile at most
// one in any three minutes of play, none on a run's first return and never two returns
// in a row; without it every return shows one.

#include <cstdint>

#include "ads_fixture.h"

namespace adstest {
namespace {

using game::InterstitialCadence;

std::string navButton(const char* name) {
    return std::string(R"({ "name": ")") + name + R"(", "components": [ { "type": "Image" },
               { "type": "Button", "onClick": [ { "target": "Next", "call": "OnBtnCLick" } ] } ] })";
}

class FamilyCadence : public AdsTest {
protected:
    FamilyCadence() {
        const std::string next = R"({ "name": "Next", "components": [ { "type": "Next" } ] },)";
        scene("Menu", kAdManager);
        scene("Selection", next + canvas(navButton("Cafe-scene")));
        scene("Cafe-scene", next + canvas(navButton("Selection")));
        scene("Hall", R"({ "prefab": "ad caller" })");
    }
    void startRun(bool familyProfile, bool fill = true) {
        startGame(familyProfile);
        ads().setFill(fill);
        load("Menu");
        seconds(kLatency + 0.1);  // the interstitial has loaded
        load("Selection");
        frames(1);
    }
    // Plays in a place for `play` seconds, in coarse steps, then goes home; whether an
    // interstitial came, which is then closed and left time to load the next one.
    bool returnHome(double play) {
        click("Canvas/Cafe-scene");
        for (double left = play; left > 0; left -= 0.5) host().frame(left < 0.5 ? left : 0.5);
        click("Canvas/Selection");
        const bool shown = fullScreen() == FullScreenKind::Interstitial;
        if (shown) {
            EXPECT_TRUE(driver().close());
        }
        seconds(kLatency + 0.1);
        return shown;
    }
};

struct Visits {
    const char* name;
    bool family;
    std::vector<double> plays;  // seconds in the place before each return
    std::vector<bool> shown;
    std::size_t filledFrom = 0;  // the network fills nothing before this return
};
void PrintTo(const Visits& v, std::ostream* os) {
    *os << v.name;
}

class Returns : public FamilyCadence, public ::testing::WithParamInterface<Visits> {};

TEST_P(Returns, ShowTheInterstitialsTheCadenceAllows) {
    const Visits& r = GetParam();
    startRun(r.family, r.filledFrom == 0);
    std::vector<bool> shown;
    for (std::size_t i = 0; i < r.plays.size(); ++i) {
        if (i == r.filledFrom) ads().setFill(true);
        shown.push_back(returnHome(r.plays[i]));
    }
    EXPECT_EQ(shown, r.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Returns,
    ::testing::Values(
        Visits{"OffEveryReturn", false, {30, 30, 30, 30}, {true, true, true, true}},
        Visits{"OnFirstReturnEvenLate", true, {400}, {false}},
        Visits{"OnSecondThenThreeMinutes",
               true,
               {30, 30, 30, 30, 30, 30, 30, 30},
               {false, true, false, false, false, false, false, true}},
        Visits{"OnNotTwoInARowEvenAfterThreeMinutes",
               true,
               {30, 30, 200, 30},
               {false, true, false, true}},
        // Returns that showed nothing (unfilled, then still loading) leave the next free.
        Visits{"OnUnfilledReturnsCountNothing",
               true,
               {30, 30, 30, 30},
               {false, false, false, true},
               2},
        Visits{"OffUnfilledReturnsShowOnceLoaded",
               false,
               {30, 30, 30, 30},
               {false, false, false, true},
               2}),
    [](const ::testing::TestParamInfo<Visits>& p) { return p.param.name; });

// The same pseudo-random hour of play for both: a return every 20 to 70 seconds.
std::vector<double> anHourOfReturns() {
    std::vector<double> plays;
    std::uint32_t state = 12345;
    for (double total = 0; total < 3600;) {
        state = state * 1664525u + 1013904223u;
        plays.push_back(20 + (state >> 8) % 51);
        total += plays.back();
    }
    return plays;
}

TEST_F(FamilyCadence, AnHourOfReturnsKeepsTheThreeRules) {
    startRun(true);
    std::vector<double> shownAt;
    bool previous = false;
    const std::vector<double> plays = anHourOfReturns();
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const bool shown = returnHome(plays[i]);
        if (i == 0) {
            EXPECT_FALSE(shown) << "the first return";
        }
        EXPECT_FALSE(shown && previous) << "return " << i << " after one that showed";
        if (shown && !shownAt.empty()) {
            EXPECT_GE(gameTime() - shownAt.back(), InterstitialCadence::kGapSeconds)
                << "return " << i;
        }
        if (shown) shownAt.push_back(gameTime());
        previous = shown;
    }
    // Three minutes and a little apart: about one every four minutes, not fewer.
    EXPECT_GE(shownAt.size(), 12u);
}

TEST_F(FamilyCadence, AnHourOfReturnsWithoutTheProfileShowsOneEachTime) {
    startRun(false);
    const std::vector<double> plays = anHourOfReturns();
    for (std::size_t i = 0; i < plays.size(); ++i) EXPECT_TRUE(returnHome(plays[i])) << i;
}

// The interstitial placement asks through the same cadence: its first ask is a run's
// first return.
TEST_F(FamilyCadence, TheInterstitialPlacementKeepsTheCadence) {
    for (const bool family : {false, true}) {
        startRun(family);
        load("Hall");
        seconds(1.1);
        EXPECT_EQ(fullScreen() == FullScreenKind::Interstitial, !family) << family;
        if (!family) continue;
        load("Selection");
        frames(1);
        EXPECT_TRUE(returnHome(10)) << "the return after it";
    }
}

}  // namespace
}  // namespace adstest
