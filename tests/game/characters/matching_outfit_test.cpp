#include "game/characters/matching_outfit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dress_up_room.h"
#include "game/activities/place_fixture.h"

namespace gametest::outfit {
namespace {

// The lists in the field order of the script, each named after its field; `pantsSeated`
// may be short.
std::vector<LookList> lists(int pantsSeated) {
    return {{"expressionsitting", 5}, {"glasses", 10}, {"glassessitting", 10},        {"hat", 11},
            {"hatsitting", 11},       {"pants", 5},    {"pantssitting", pantsSeated}, {"shoes", 5},
            {"shoessitting", 5}};
}

// A button for every name that calls Wear, with names that look like choices but are none.
std::string dressUp(int pantsSeated = 5) {
    const std::vector<std::string> names{
        "normal", "smile",  "sad",       "glasses4",   "glasses10", "hat2",       "hat11",
        "pants3", "pants5", "shoes5",    "no glasses", "no hat",    "shoes icon", "hat icon",
        "pants6", "pants0", "glasses04", "hat12",      "no shoes",  "shirt3"};
    std::string fields;
    for (const LookList& list : lists(pantsSeated))
        fields += ", \"" + list.name + "\": " + pathList(lookPaths(list));
    return dressUpRoom(names, 14, "Wear", lists(pantsSeated), "Outfit", fields);
}

class MatchingOutfitTest : public PlaceTest {
protected:
    // Per list, the elements shown, as "0" or "6" or "" (none).
    std::vector<std::string> shown(int pantsSeated = 5) {
        return shownLooks(lists(pantsSeated),
                          [this](const std::string& path) { return active(path); });
    }
};

struct Press {
    std::vector<std::string> buttons;  // pressed in turn
    // Shown after them: seated faces, glasses and seated glasses, hats and seated hats,
    // pants and seated pants, shoes and seated shoes.
    std::vector<std::string> shown;
    friend void PrintTo(const Press& p, std::ostream* out) { *out << p.buttons.back(); }
};

class OutfitPress : public MatchingOutfitTest, public ::testing::WithParamInterface<Press> {};

TEST_P(OutfitPress, PutsTheChoiceOnTheFiguresItConcerns) {
    load(dressUp());
    for (const std::string& button : GetParam().buttons) click("Canvas/" + button);
    EXPECT_EQ(shown(), GetParam().shown);
}

// The standing figure's faces, glasses and hats are DressUpPanels': a choice of
// them here dresses the seated figure only.
INSTANTIATE_TEST_SUITE_P(
    Presses, OutfitPress,
    ::testing::Values(
        Press{{"smile"}, {"1", "0", "0", "0", "0", "0", "0", "0", "0"}},
        Press{{"smile", "normal"}, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        Press{{"glasses4"}, {"0", "0", "3", "0", "0", "0", "0", "0", "0"}},
        Press{{"hat11"}, {"0", "0", "0", "0", "10", "0", "0", "0", "0"}},
        Press{{"pants3"}, {"0", "0", "0", "0", "0", "2", "2", "0", "0"}},
        Press{{"shoes5"}, {"0", "0", "0", "0", "0", "0", "0", "4", "4"}},
        Press{{"pants3", "sad", "shoes5"}, {"4", "0", "0", "0", "0", "2", "2", "4", "4"}},
        Press{{"glasses10", "no glasses"}, {"0", "", "", "0", "0", "0", "0", "0", "0"}},
        Press{{"no hat"}, {"0", "0", "0", "", "", "0", "0", "0", "0"}},
        Press{{"no hat", "no hat", "hat2"}, {"0", "0", "0", "", "1", "0", "0", "0", "0"}},
        Press{{"shoes icon", "hat icon", "pants6", "pants0", "glasses04", "hat12", "no shoes",
               "shirt3"},
              {"0", "0", "0", "0", "0", "0", "0", "0", "0"}}));

// Seated pants of three: the press hides those three and ends at the missing fourth.
TEST_F(MatchingOutfitTest, AShortListStopsThePressAtItsFirstMissingElement) {
    load(dressUp(/*pantsSeated=*/3));
    click("Canvas/pants5");
    EXPECT_EQ(shown(3), (std::vector<std::string>{"0", "0", "0", "0", "0", "4", "", "0", "0"}));
    click("Canvas/shoes5");  // later presses run normally
    EXPECT_EQ(shown(3), (std::vector<std::string>{"0", "0", "0", "0", "0", "4", "", "4", "4"}));
}

}  // namespace
}  // namespace gametest::outfit
