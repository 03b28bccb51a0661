// A rewarded-video lock on an item button: pressed by the child through the event
// system, the video run or closed on the local network, the unlock kept in the
// preference file across a restart.

#include "ads_fixture.h"

namespace adstest {
namespace {

// Drives one lock, placed as a child of an item button, through press, video, reward and close,
// and checks the button, the log and the stored preference after each stage. The lock hands its
// object over as the reward target when it asks for a video, and the reward is delivered to that
// target, which enables the item and deactivates the lock. Tests normally begin with openShop,
// which waits for the video and empties the log. Those about an unlock stored earlier load the
// scene directly, since the lines logged during the load are what they check.
constexpr const char* kLock = "Canvas/item/sticker lock";
// The same text as the name the scene gives the lock object: the unlock is stored under that name,
// so renaming one means renaming the other.
constexpr const char* kKey = "sticker lock";

class RewardedLock : public AdsTest {
protected:
    RewardedLock() {
        scene("Shop", std::string(kAdManager) + "," + canvas(R"(
            { "name": "item", "position": [-200, 0],
              "components": [ { "type": "Image" }, { "type": "Button" } ],
              "children": [ { "prefab": "rewarded lock", "name": "sticker lock" } ] })"));
        startGame();
    }
    void openShop() {
        load("Shop");
        seconds(kLatency + 0.1);  // the video has loaded
        // Reading the new lines discards what loading has logged, so later comparisons see just
        // what the test itself causes.
        newLines();
    }
    bool itemWorks() { return find("Canvas/item").getComponent<Button>().enabled(); }
    bool locked() { return find(kLock).activeSelf(); }
    // A missing key also reads as 0, so a test that must prove nothing was written asks hasKey
    // instead.
    int stored() { return preferences().getInt(kKey, 0); }
};

TEST_F(RewardedLock, AWatchedVideoUnlocksTheItemAndKeepsItUnlocked) {
    openShop();
    EXPECT_FALSE(itemWorks());
    click(kLock);
    EXPECT_TRUE(play().appOpen.fullScreenAsked);
    EXPECT_EQ(play().rewardTarget, Ref<GameObject>(find(kLock)));
    EXPECT_EQ(fullScreen(), FullScreenKind::Rewarded);

    const auto watched = play().adManager.rewarded;
    // The reward arrives while the video is still open. The checks before close() show that the
    // unlock does not wait for the video to be closed.
    ASSERT_TRUE(driver().reward());
    frames(1);
    EXPECT_EQ(newLines(), (Lines{"Video watched", "Reward Granted"}));
    EXPECT_TRUE(itemWorks());
    EXPECT_FALSE(locked());
    EXPECT_EQ(stored(), 1);

    ASSERT_TRUE(driver().close());
    frames(1);
    EXPECT_EQ(newLines(), Lines{"HandleRewardedAdClosed event received"});
    // Closing puts a new ad object in place of the used one, which then needs its own loading
    // time.
    EXPECT_NE(play().adManager.rewarded, watched);
    seconds(kLatency + 0.1);
    EXPECT_TRUE(play().adManager.rewarded->isLoaded());
}

TEST_F(RewardedLock, AVideoClosedBeforeItsEndReloadsAndDeliversNothing) {
    openShop();
    click(kLock);
    const auto closedEarly = play().adManager.rewarded;
    seconds(kVideo / 2);
    ASSERT_TRUE(driver().close());
    seconds(kLatency + 0.1);
    EXPECT_EQ(newLines(), Lines{"HandleRewardedAdClosed event received"});
    EXPECT_NE(play().adManager.rewarded, closedEarly);
    EXPECT_TRUE(play().adManager.rewarded->isLoaded());
    EXPECT_TRUE(locked());
    EXPECT_FALSE(itemWorks());
    // The close message and the reload are the same as after a watched video; what differs is that
    // no reward came, so nothing is written.
    EXPECT_FALSE(preferences().hasKey(kKey));
}

TEST_F(RewardedLock, WithNoVideoLoadedAPressOnlyStartsALoadAndTheLockStays) {
    // Fill must be off before the shop loads, or the first video would be ready by the time of the
    // press.
    ads().setFill(false);
    openShop();
    const auto unfilled = play().adManager.rewarded;
    click(kLock);
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_NE(play().adManager.rewarded, unfilled);

    ads().setFill(true);
    seconds(kLatency + 0.1);
    // The video asked for by the press has now loaded, but it does not start by itself; a second
    // press is needed.
    EXPECT_TRUE(locked());
    click(kLock);  // the child tries again
    EXPECT_EQ(fullScreen(), FullScreenKind::Rewarded);
}

TEST_F(RewardedLock, PressedOfflineItShowsItsPopupAndLeavesTheFlagAlone) {
    openShop();
    setOnline(false);
    EXPECT_FALSE(find(kLock + std::string("/Offline")).activeSelf());
    click(kLock);
    EXPECT_TRUE(find(kLock + std::string("/Offline")).activeSelf());
    EXPECT_FALSE(play().appOpen.fullScreenAsked);
    // No target is stored offline, so a later reward could not reach this lock through this press.
    EXPECT_FALSE(play().rewardTarget.bound());
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_TRUE(locked());
}

TEST_F(RewardedLock, ALockActivatedWithAStoredUnlockOpensAtOnce) {
    preferences().setInt(kKey, 3);
    // openShop would throw away the line the lock logs as the scene loads. That line comes without
    // "Reward Granted", which belongs to a reward just earned.
    load("Shop");
    EXPECT_EQ(newLines(), Lines{"Video watched"});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(itemWorks());
    // The value 3 differs from the 1 that a reward stores, so a repeated write would show here.
    EXPECT_EQ(stored(), 3);  // read, not written again
}

TEST_F(RewardedLock, TheUnlockSurvivesARestart) {
    openShop();
    click(kLock);
    ASSERT_TRUE(driver().reward());
    frames(1);
    ASSERT_FALSE(locked());

    restart();
    // A separate Preferences object reads the file itself, which shows that the unlock reached the
    // disk and not just the game's memory.
    EXPECT_EQ(Preferences(folder / "data" / std::string(Preferences::kFileName)).getInt(kKey, 0),
              1);
    load("Shop");
    EXPECT_EQ(newLines(), Lines{"Video watched"});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(itemWorks());
}

TEST_F(RewardedLock, ARewardWithNoLockStoredDeliversNothingAndLogsNothing) {
    openShop();
    // Asking the ad manager directly bypasses the lock, so no reward target is set. The reward
    // then finds nobody to receive it, which is recorded as one missing reference.
    ask(&game::AdManagerCalls::ShowRewardAd);
    frames(1);
    ASSERT_TRUE(driver().reward());
    frames(1);
    EXPECT_EQ(newLines(), Lines{});
    EXPECT_TRUE(locked());
    EXPECT_EQ(missingReferences().size(), 1u);
}

struct Hold {
    const char* name;
    bool family;
    double held;
    bool online;
    bool asks;  // the video starts, or offline the popup shows
};
// GoogleTest finds this function by its name and uses it to print the case in messages.
void PrintTo(const Hold& h, std::ostream* os) {
    *os << h.name;
}

class ParentGatedLock : public RewardedLock, public ::testing::WithParamInterface<Hold> {};

// With the family profile the lock is a grown-up's: held two seconds, like the store links.
TEST_P(ParentGatedLock, AsksForAVideoOnlyAfterATwoSecondHoldWithTheFamilyProfile) {
    const Hold& h = GetParam();
    // The base fixture has already started a game. This second start applies the case's profile
    // and has to come before the shop is loaded.
    startGame(h.family);
    openShop();
    setOnline(h.online);
    press(kLock, h.held);
    const bool asked = h.online ? fullScreen() == FullScreenKind::Rewarded
                                : find(std::string(kLock) + "/Offline").activeSelf();
    EXPECT_EQ(asked, h.asks);
    // An offline press that passes the gate shows the popup but sets neither flag nor target. For
    // "OnTwoSecondsOffline", asks is true and online is false, so both are expected to be unset.
    EXPECT_EQ(play().appOpen.fullScreenAsked, h.asks && h.online);
    EXPECT_EQ(play().rewardTarget.bound(), h.asks && h.online);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(missingReferences().empty());
}

// Online and offline presses go through the same gate: with the profile on, a tap gives neither
// video nor popup, while two seconds give one or the other.
INSTANTIATE_TEST_SUITE_P(Presses, ParentGatedLock,
                         ::testing::Values(Hold{"OffTap", false, 0, true, true},
                                           Hold{"OnTap", true, 0, true, false},
                                           Hold{"OnAlmostTwoSeconds", true, 1.9, true, false},
                                           Hold{"OnTwoSeconds", true, 2, true, true},
                                           Hold{"OnTapOffline", true, 0, false, false},
                                           Hold{"OnTwoSecondsOffline", true, 2, false, true}),
                         [](const ::testing::TestParamInfo<Hold>& p) { return p.param.name; });

}  // namespace
}  // namespace adstest
