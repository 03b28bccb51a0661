/*
 * Checks how a floor scene receives the character named in PlayState: at five seconds it is put
 * into the lift, and at eight every listed character becomes draggable. A test stores the name,
 * has floor() build and load the scene, then steps game time to just before and just after those
 * moments. Parents, positions, the journal and the missing references tell how far the sequence
 * came, since a step that fails also keeps the later ones from happening.
 */
#include "game/shell/character_arrival.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>

#include "game/shell/lift_buttons.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// The order matters: an index here is also the place in the row, the entry in the arrival's
// `character` list and the number used in `lockedInEditor`. "girl3" is 9 and "baby4" is 17.
constexpr std::array<const char*, 18> kCharacters = {
    "Boy1",  "Boy2",  "Boy3",  "Boy4",  "Boy5",  "Boy6",  "Boy7",  "girl1", "girl2",
    "girl3", "girl4", "girl5", "girl6", "girl7", "baby1", "baby2", "baby3", "baby4"};

// The default lock on 6 is "Boy7", who serves as the witness for the unlock: he can be dragged
// only once it has run.
struct FloorSetup {
    int listed = 18;                     // entries of `character`
    bool itemBound = true;               // whether `item` is bound
    std::set<int> lockedInEditor = {6};  // characters whose script starts disabled
};

// A floor that receives travellers: eighteen characters in a row, a lift with its holder
// and companion, the arrival script, and the lift's "next1" button.
class Arrival : public ShellTest {
protected:
    // "Scene5" has to exist because the lift's button leads there in the last test.
    Arrival() { emptyScenes({"Elsewhere", "Scene5"}); }

    // Can be called again within a test: it defines "Floor" anew and loads it, which starts a new
    // arrival. The name in PlayState is written before this call.
    void floor(FloorSetup setup = {}) {
        defineScene("Floor", [this, setup] {
            GameObject& c = canvas();
            GameObject& crowd = object("Characters", &c, {0, -250, 0});
            std::vector<GameObject*> all;
            for (int i = 0; i < 18; ++i) {
                // The row runs from -340 to 340. Pictures 36 wide at steps of 40 leave a gap of 4,
                // so neighbours do not overlap under a press.
                GameObject& k = object(kCharacters[i], &crowd, {-340.0f + 40 * i, 0, 0});
                Image& picture = k.addComponent<Image>();
                picture.shape.w = picture.shape.h = 36;
                k.addComponent<Character>().setEnabled(!setup.lockedInEditor.contains(i));
                all.push_back(&k);
            }
            GameObject& lift = object("Lift", &c, {0, 100, 0});
            liftAnimator(lift);
            GameObject& holder = object("lift ch", &lift);
            GameObject& item = object("LiftItem", &c, {300, 100, 0});
            // Starts hidden, so finding it active later proves that the arrival showed it.
            item.setActive(false);

            auto& arrival = object("Arrival").addComponent<game::CharacterArrival>();
            // All eighteen characters stand in the scene even when fewer are listed, so a test can
            // see what happens to those the script does not know.
            for (int i = 0; i < setup.listed; ++i) arrival.character.push_back(*all[i]);
            arrival.parent = holder;
            arrival.lift = lift;
            if (setup.itemBound) arrival.item = item;

            GameObject& panel = object("Panel");
            auto& buttons = panel.addComponent<game::LiftButtons>();
            buttons.lift = lift;
            // Bound even when `itemBound` is false, so the missing reference in that test comes
            // from the arrival and not from the buttons.
            buttons.item = item;
            button("next1", c, {0, -320, 0}, panel, "OnBtnClick");
        });
        load("Floor");
    }

    bool draggable(const std::string& name) {
        return find(name).getComponent<Character>().enabled();
    }
    std::string parentOf(const std::string& name) {
        return find(name).transform().parent()->gameObject().name();
    }
    // Every character except `rider` where the scene put it: in the row, full size.
    void expectRowUntouched(const std::string& rider = "") {
        for (int i = 0; i < 18; ++i) {
            // Compares text, as one side is a std::string. The default empty rider matches no
            // name, so the whole row is checked.
            if (kCharacters[i] == rider) continue;
            SCOPED_TRACE(kCharacters[i]);
            const Transform& t = find(kCharacters[i]).transform();
            EXPECT_EQ(parentOf(kCharacters[i]), "Characters");
            // Uses the same expression as floor(), which is why exact equality holds for these
            // floats.
            EXPECT_EQ(t.localPosition(), (Vec3{-340.0f + 40 * i, 0, 0}));
            EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
        }
    }
};

struct Row {
    const char* name;
    float localY;
    // GoogleTest finds this by its name and prints the character in a failure instead of the raw
    // bytes of the struct.
    friend void PrintTo(const Row& r, std::ostream* out) { *out << r.name; }
};

class ArrivalRows : public Arrival, public ::testing::WithParamInterface<Row> {};

// Times 0.1 s either side of each moment pin it down: nothing has moved at 4.9, the rider is
// placed by 5.1, still locked at 7.9 and free by 8.1.
TEST_P(ArrivalRows, PlaceTheirCharacterInTheLiftAtFiveSecondsAndUnlockAllAtEight) {
    const Row& row = GetParam();
    rt.state<game::PlayState>().chosenCharacter = row.name;
    floor();
    until(4.9);
    expectRowUntouched();
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(find("LiftItem").activeSelf());

    until(5.1);
    const Transform& rider = find(row.name).transform();
    EXPECT_EQ(parentOf(row.name), "lift ch");
    EXPECT_EQ(rider.localPosition(), (Vec3{0, row.localY, 0}));
    EXPECT_EQ(rider.localScale(), (Vec3{0.8f, 0.8f, 0.8f}));
    // Except for "Boy7", the characters start enabled, so it is the placing that locks the rider.
    EXPECT_FALSE(draggable(row.name));
    EXPECT_EQ(journal(), std::vector<std::string>{"lift"});
    EXPECT_TRUE(find("LiftItem").activeSelf());
    expectRowUntouched(row.name);

    until(7.9);
    EXPECT_FALSE(draggable(row.name));
    until(8.1);
    // Covers "Boy7" too, whose script was disabled from the scene's start.
    for (const char* name : kCharacters) EXPECT_TRUE(draggable(name)) << name;
    EXPECT_TRUE(missingReferences().empty());
}

// The babies are placed at -14, and the boys and girls at 43.
INSTANTIATE_TEST_SUITE_P(Table, ArrivalRows,
                         ::testing::Values(Row{"Boy1", 43}, Row{"Boy2", 43}, Row{"Boy3", 43},
                                           Row{"Boy4", 43}, Row{"Boy5", 43}, Row{"Boy6", 43},
                                           Row{"Boy7", 43}, Row{"girl1", 43}, Row{"girl2", 43},
                                           Row{"girl3", 43}, Row{"girl4", 43}, Row{"girl5", 43},
                                           Row{"girl6", 43}, Row{"girl7", 43}, Row{"baby1", -14},
                                           Row{"baby2", -14}, Row{"baby3", -14}, Row{"baby4", -14}),
                         [](const ::testing::TestParamInfo<Row>& p) {
                             // These names hold only letters and digits, so they can serve as test
                             // names unchanged.
                             return std::string(p.param.name);
                         });

class NoArrival : public Arrival, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoArrival, ForANameOutsideTheTable) {
    rt.state<game::PlayState>().chosenCharacter = GetParam();
    floor();
    // Runs past both five and eight seconds, so a late placing or unlock would show.
    until(10);
    expectRowUntouched();
    EXPECT_TRUE(journal().empty()) << "the lift did not play";
    EXPECT_FALSE(find("LiftItem").activeSelf());
    EXPECT_FALSE(draggable("Boy7")) << "the unlock never ran";
}

// Near misses: wrong case, a blank before or after, a bare prefix, and "Boy10", which begins with
// a valid name. Only an exact match may bring an arrival.
INSTANTIATE_TEST_SUITE_P(Names, NoArrival,
                         ::testing::Values("", "boy1", "Girl3", "BABY4", "baby4 ", " Boy2", "girl",
                                           "Boy10"),
                         [](const ::testing::TestParamInfo<const char*>& c) {
                             // The index goes along because an empty name or one with a blank
                             // cannot be a GoogleTest name by itself.
                             return caseName(c.index, c.param);
                         });

TEST_F(Arrival, TheArrivingCharacterCanBeDraggedOnlyFromEightSeconds) {
    rt.state<game::PlayState>().chosenCharacter = "girl3";
    floor();
    until(5.1);
    // A copy and not a reference, so it keeps the position from before the drags.
    const Vec3 placed = find("girl3").transform().position();
    until(7.8);
    dragBy("girl3", {60, 0});
    EXPECT_EQ(find("girl3").transform().position(), placed);
    until(8.1);
    dragBy("girl3", {60, 0});
    const Vec3 dropped = find("girl3").transform().position();
    // A drag of 60 screen pixels becomes world units through the view's scale. The tolerance takes
    // up float rounding.
    EXPECT_NEAR(dropped.x - placed.x, 60 / View::main(rt).pixelsPerUnit(), 1e-4);
    EXPECT_NEAR(dropped.y, placed.y, 1e-4);
}

TEST_F(Arrival, TheUnlockEnablesEveryListedCharacterAndStopsAtTheListsEnd) {
    std::set<int> all;
    for (int i = 0; i < 18; ++i) all.insert(i);
    rt.state<game::PlayState>().chosenCharacter = "Boy2";
    // With every script disabled at the start, an enabled one can only come from the unlock. It
    // reaches indices 0 to 11, "Boy1" to "girl5", then ends on one missing reference; "girl6" and
    // those after stay locked.
    floor({.listed = 12, .lockedInEditor = all});
    until(8.1);
    EXPECT_EQ(parentOf("Boy2"), "lift ch");
    for (int i = 0; i < 18; ++i) EXPECT_EQ(draggable(kCharacters[i]), i < 12) << kCharacters[i];
    EXPECT_EQ(missingReferences().size(), 1u);
}

TEST_F(Arrival, AShortListEndsThePlacingBeforeAnythingMoves) {
    rt.state<game::PlayState>().chosenCharacter = "baby4";
    // "baby4" is index 17, one past the end of a list of 17. The lookup fails before the parent,
    // the lift or the companion is touched, and no unlock follows.
    floor({.listed = 17});
    until(9);
    expectRowUntouched();
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(find("LiftItem").activeSelf());
    EXPECT_FALSE(draggable("Boy7"));
    EXPECT_EQ(missingReferences().size(), 1u);
}

TEST_F(Arrival, AMissingCompanionKeepsThePlacingDoneSoFarAndNeverUnlocks) {
    rt.state<game::PlayState>().chosenCharacter = "girl3";
    floor({.itemBound = false});
    until(9);
    // The rider is moved and the lift played before the companion is needed, so both stay done.
    // The unlock comes after that step, so she remains locked.
    EXPECT_EQ(parentOf("girl3"), "lift ch");
    EXPECT_EQ(journal(), std::vector<std::string>{"lift"});
    EXPECT_FALSE(find("LiftItem").activeSelf());
    EXPECT_FALSE(draggable("girl3"));
    EXPECT_EQ(missingReferences().size(), 1u);
}

TEST_F(Arrival, EachSceneStartPlacesTheNameOfTheLatestBoarding) {
    rt.state<game::PlayState>().chosenCharacter = "girl3";
    floor();
    until(5.1);
    EXPECT_EQ(parentOf("girl3"), "lift ch");
    rt.state<game::PlayState>().chosenCharacter = "Boy2";  // as a boarding in this scene writes it
    floor();
    // Game time runs on across loads, so the five seconds are counted from now.
    until(gameTime() + 5.1);
    EXPECT_EQ(parentOf("Boy2"), "lift ch");
    // The second load built the row anew, which puts her back among the others.
    EXPECT_EQ(parentOf("girl3"), "Characters");
}

TEST_F(Arrival, LeavingBeforeFiveSecondsCancelsTheArrival) {
    rt.state<game::PlayState>().chosenCharacter = "girl3";
    floor();
    until(3);
    floor();  // the same floor anew: only its own arrival, at 8 s, may place her
    // The first load would have placed her at 5 s; the second, made at 3 s, does so at 3 + 5 = 8
    // s.
    until(7.9);
    EXPECT_EQ(parentOf("girl3"), "Characters");
    until(8.1);
    EXPECT_EQ(parentOf("girl3"), "lift ch");
    EXPECT_TRUE(missingReferences().empty());
}

TEST_F(Arrival, TheLiftThatBroughtACharacterRidesOnAfterClosing) {
    rt.state<game::PlayState>().chosenCharacter = "girl3";
    floor();
    until(5.1);
    // Drops the "lift" entry of the arrival, so the next check sees only what the button adds.
    journal().clear();
    click("next1");
    const double pressed = gameTime();
    EXPECT_EQ(journal(), std::vector<std::string>{"lift1"});
    EXPECT_TRUE(find("LiftItem").activeSelf());
    // The ride takes three seconds from the press, checked 0.1 s either side.
    until(pressed + 2.9);
    EXPECT_EQ(sceneName(), "Floor");
    until(pressed + 3.1);
    EXPECT_EQ(sceneName(), "Scene5");
}

}  // namespace
}  // namespace shelltest
