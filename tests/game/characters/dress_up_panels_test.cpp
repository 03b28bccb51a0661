#include "game/characters/dress_up_panels.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dress_up_room.h"
#include "game/activities/place_fixture.h"

namespace gametest::panels {
namespace {

// The six panels, then the lists in the field order of the script; `seated` may be short.
std::vector<LookList> lists(int seated) {
    return {{"Panels", 6},      {"Faces", 5},    {"Shirts", 18},
            {"Seated", seated}, {"Glasses", 10}, {"Hats", 11}};
}

// A button for every name, and "pants1", which no test matches.
std::string dressUp(int seated = 18) {
    std::vector<std::string> names{"expression icon", "shirt icon", "pant icon", "shoes icon",
                                   "glasses icon",    "hat icon",   "normal",    "smile",
                                   "shock",           "angry",      "sad",       "pants1"};
    for (int n = 1; n <= 18; ++n) names.push_back("shirt" + std::to_string(n));
    for (int n = 1; n <= 10; ++n) names.push_back("glasses" + std::to_string(n));
    for (int n = 1; n <= 11; ++n) names.push_back("hat" + std::to_string(n));
    const char* panelFields[] = {"ExpressionIcon", "ShirtIcon",   "PantIcon",
                                 "ShoesIcon",      "GlassesIcon", "HatIcon"};
    const char* listFields[] = {"expression", "shirt", "shirtsitting", "glasses", "hat"};
    std::string fields;
    int field = 0;
    for (const LookList& list : lists(seated)) {
        const std::vector<std::string> paths = lookPaths(list);
        if (list.name == "Panels")
            for (std::size_t i = 0; i < paths.size(); ++i)
                fields += std::string(", \"") + panelFields[i] + "\": \"" + paths[i] + "\"";
        else
            fields += std::string(", \"") + listFields[field++] + "\": " + pathList(paths);
    }
    return dressUpRoom(names, 15, "OnBtnCLick", lists(seated), "CharacterSelection", fields);
}

class DressUpPanelsTest : public PlaceTest {
protected:
    // Per list, the elements shown, as "0" or "6" or "" (none) or "0 6" (two).
    std::vector<std::string> shown(int seated = 18) {
        return shownLooks(lists(seated), [this](const std::string& path) { return active(path); });
    }
};

struct Press {
    std::vector<std::string> buttons;  // pressed in turn
    // Shown after them: panels, faces, shirts, seated shirts, glasses, hats.
    std::vector<std::string> shown;
    friend void PrintTo(const Press& p, std::ostream* out) { *out << p.buttons.back(); }
};

class DressUpPress : public DressUpPanelsTest, public ::testing::WithParamInterface<Press> {};

TEST_P(DressUpPress, ShowsOneOfItsListAndLeavesTheRest) {
    load(dressUp());
    for (const std::string& button : GetParam().buttons) click("Canvas/" + button);
    EXPECT_EQ(shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, DressUpPress,
    ::testing::Values(Press{{"shirt7"}, {"0", "0", "6", "6", "0", "0"}},
                      Press{{"shirt18"}, {"0", "0", "17", "17", "0", "0"}},
                      Press{{"shirt7", "shirt7"}, {"0", "0", "6", "6", "0", "0"}},
                      Press{{"glasses icon", "sad"}, {"4", "4", "0", "0", "0", "0"}},
                      Press{{"pant icon"}, {"2", "0", "0", "0", "0", "0"}},
                      Press{{"shoes icon"}, {"3", "0", "0", "0", "0", "0"}},
                      Press{{"hat icon", "expression icon"}, {"0", "0", "0", "0", "0", "0"}},
                      Press{{"smile", "glasses10", "hat11"}, {"0", "1", "0", "0", "9", "10"}},
                      Press{{"hat1", "shock", "angry"}, {"0", "3", "0", "0", "0", "0"}},
                      Press{{"pants1"}, {"0", "0", "0", "0", "0", "0"}}));

// A seated list of ten: the press hides those ten and ends at the missing eleventh.
TEST_F(DressUpPanelsTest, AShortListStopsThePressAtItsFirstMissingElement) {
    load(dressUp(/*seated=*/10));
    click("Canvas/shirt12");
    EXPECT_EQ(shown(10), (std::vector<std::string>{"0", "0", "11", "", "0", "0"}));
    click("Canvas/hat3");  // later presses run normally
    EXPECT_EQ(shown(10), (std::vector<std::string>{"0", "0", "11", "", "0", "2"}));
}

}  // namespace
}  // namespace gametest::panels
