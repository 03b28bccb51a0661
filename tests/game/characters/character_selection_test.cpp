/*
 * Presses dress-up buttons by name and checks which elements of the script's lists are left shown.
 * dressUp() writes a whole scene as JSON text: the buttons, a group of numbered objects per list,
 * and one script whose fields point at those objects by path. A test loads that text, clicks its
 * buttons in turn, and shown() reads the groups back as one string per list. Builder and reader
 * both walk lists(), and the expected values follow its order, so a change there has to be carried
 * through to all of them.
 */
#include "game/characters/character_selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/activities/place_fixture.h"

namespace gametest {
namespace {

// A group is an object under "Looks" whose children are named "0" to size - 1.
struct List {
    const char* group;
    int size;
};
// The six panels, then the lists in the field order of the script; `seated` may be short.
std::vector<List> lists(int seated) {
    // The order is relied on twice: dressUp() pairs the lists after "Panels" with listFields by
    // position, so "Faces" fills "expression" and "Seated" fills "shirtsitting", and each expected
    // row has its six strings in this order.
    return {{"Panels", 6},      {"Faces", 5},    {"Shirts", 18},
            {"Seated", seated}, {"Glasses", 10}, {"Hats", 11}};
}

// Every list's element 0 shown and the rest hidden; a 50 px button for every name, and
// "pants1", which no test matches.
std::string dressUp(int seated = 18) {
    std::vector<std::string> names{"expression icon", "shirt icon", "pant icon", "shoes icon",
                                   "glasses icon",    "hat icon",   "normal",    "smile",
                                   "shock",           "angry",      "sad",       "pants1"};
    // Button names count from 1 and list elements from 0, so "shirt7" stands for element 6.
    for (int n = 1; n <= 18; ++n) names.push_back("shirt" + std::to_string(n));
    for (int n = 1; n <= 10; ++n) names.push_back("glasses" + std::to_string(n));
    for (int n = 1; n <= 11; ++n) names.push_back("hat" + std::to_string(n));
    std::string buttons;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Lays the buttons out 15 to a row, 80 px apart, so the 50 px squares never overlap and a
        // click reaches just one. "shirt7" is name 18: column 3, row 1, which gives x = -560 + 240
        // = -320 and y = 280 - 80 = 200.
        const int x = -560 + 80 * static_cast<int>(i % 15), y = 280 - 80 * static_cast<int>(i / 15);
        buttons += std::string(i ? ",\n" : "") + R"({ "name": ")" + names[i] +
                   R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
                   R"(], "components": [
          { "type": "Image", "shape": "rect", "width": 50, "height": 50, "fill": "#808080" },
          { "type": "Button", "onClick": [ { "target": "Dress-up", "call": "OnBtnCLick" } ] } ] })";
    }
    const char* panelFields[] = {"ExpressionIcon", "ShirtIcon",   "PantIcon",
                                 "ShoesIcon",      "GlassesIcon", "HatIcon"};
    const char* listFields[] = {"expression", "shirt", "shirtsitting", "glasses", "hat"};
    std::string groups, fields;
    // Advances only for lists other than "Panels", which keeps it in step with listFields.
    int field = 0;
    for (const List& list : lists(seated)) {
        std::string children, paths;
        for (int i = 0; i < list.size; ++i) {
            const std::string path = std::string("Looks/") + list.group + "/" + std::to_string(i);
            children += std::string(i ? ", " : "") + R"({ "name": ")" + std::to_string(i) +
                        R"(", "active": )" + (i == 0 ? "true" : "false") + " }";
            // The std::string makes this a comparison of text; two const char* would compare
            // addresses. A panel becomes a script field of its own, while the elements of the
            // other lists are gathered into one array.
            if (list.group == std::string("Panels"))
                fields += std::string(", \"") + panelFields[i] + "\": \"" + path + "\"";
            else
                paths += std::string(i ? ", " : "") + "\"" + path + "\"";
        }
        if (list.group != std::string("Panels"))
            fields += std::string(", \"") + listFields[field++] + "\": [" + paths + "]";
        groups += std::string(groups.empty() ? "" : ", ") + R"({ "name": ")" + list.group +
                  R"(", "children": [ )" + children + " ] }";
    }
    // The canvas scale is 1/72, so 72 px of button position make one world unit.
    return R"({ "objects": [
      { "prefab": "camera" },
      { "name": "Canvas", "scale": 0.0138889, "children": [ )" +
           buttons + R"( ] },
      { "name": "Looks", "children": [ )" +
           groups + R"( ] },
      { "name": "Dress-up", "components": [ { "type": "CharacterSelection")" +
           fields + R"( } ] } ] })";
}

class CharacterSelectionTest : public PlaceTest {
protected:
    // Per list, the elements shown, as "0" or "6" or "" (none) or "0 6" (two).
    std::vector<std::string> shown(int seated = 18) {
        // The seated size must be the one given to dressUp(), or the loop asks for objects the
        // scene does not have or passes over some it does.
        std::vector<std::string> out;
        for (const List& list : lists(seated)) {
            std::string on;
            for (int i = 0; i < list.size; ++i)
                if (active(std::string("Looks/") + list.group + "/" + std::to_string(i)))
                    on += (on.empty() ? "" : " ") + std::to_string(i);
            out.push_back(on);
        }
        return out;
    }
};

struct Press {
    std::vector<std::string> buttons;  // pressed in turn
    // Shown after them: panels, faces, shirts, seated shirts, glasses, hats.
    std::vector<std::string> shown;
    // Failure messages show the last button pressed instead of the bytes of the struct.
    friend void PrintTo(const Press& p, std::ostream* out) { *out << p.buttons.back(); }
};

class DressUpPress : public CharacterSelectionTest, public ::testing::WithParamInterface<Press> {};

TEST_P(DressUpPress, ShowsOneOfItsListAndLeavesTheRest) {
    load(dressUp());
    for (const std::string& button : GetParam().buttons) click("Canvas/" + button);
    // Comparing all six strings also catches a press that disturbs a list it should leave alone.
    EXPECT_EQ(shown(), GetParam().shown);
}

// A shirt press changes both the standing and the seated list: "shirt18" gives 17 in each.
// Repeating a press changes nothing, and of two presses on the same list the last one wins, as
// "shock" then "angry" leaves face 3. An icon moves the panel alone.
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
TEST_F(CharacterSelectionTest, AShortListStopsThePressAtItsFirstMissingElement) {
    load(dressUp(/*seated=*/10));
    click("Canvas/shirt12");
    // "shirt12" means element 11. The standing list has 18 elements and is finished first, so it
    // shows 11. The seated list ends at element 9, so the press has hidden everything there before
    // it stops, and nothing is shown.
    EXPECT_EQ(shown(10), (std::vector<std::string>{"0", "0", "11", "", "0", "0"}));
    click("Canvas/hat3");  // later presses run normally
    EXPECT_EQ(shown(10), (std::vector<std::string>{"0", "0", "11", "", "0", "2"}));
}

}  // namespace
}  // namespace gametest
