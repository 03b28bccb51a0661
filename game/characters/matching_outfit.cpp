#include "game/characters/matching_outfit.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/event_system.h"
#include "game/characters/dress_up_choice.h"

namespace game {
namespace {

using List = engine::RefList<engine::GameObject> MatchingOutfit::*;

using dress_up::kFaces;
using dress_up::showOne;

// A row of choices: a name (or the prefix of numbered names) and the first `count` of one
// list or two; a second list of null is none.
struct Row {
    std::string_view name;
    int count;
    List first, second;
};
// "glasses1" .. "glasses10" and the like: element n-1 of each list shown, the rest hidden.
// The standing figure's glasses and hats are DressUpPanels' rows already.
constexpr std::array<Row, 4> kNumbered{{
    {"glasses", 10, &MatchingOutfit::glassessitting, nullptr},
    {"hat", 11, &MatchingOutfit::hatsitting, nullptr},
    {"pants", 5, &MatchingOutfit::pants, &MatchingOutfit::pantssitting},
    {"shoes", 5, &MatchingOutfit::shoes, &MatchingOutfit::shoessitting},
}};

// A choice that takes something off: the first `count` of both lists hidden.
constexpr std::array<Row, 2> kOff{{
    {"no glasses", 10, &MatchingOutfit::glasses, &MatchingOutfit::glassessitting},
    {"no hat", 11, &MatchingOutfit::hat, &MatchingOutfit::hatsitting},
}};

}  // namespace

void MatchingOutfit::describe(engine::TypeBuilder<MatchingOutfit>& t) {
    t.field("expressionsitting", &MatchingOutfit::expressionsitting);
    t.field("glasses", &MatchingOutfit::glasses);
    t.field("glassessitting", &MatchingOutfit::glassessitting);
    t.field("hat", &MatchingOutfit::hat);
    t.field("hatsitting", &MatchingOutfit::hatsitting);
    t.field("pants", &MatchingOutfit::pants);
    t.field("pantssitting", &MatchingOutfit::pantssitting);
    t.field("shoes", &MatchingOutfit::shoes);
    t.field("shoessitting", &MatchingOutfit::shoessitting);
    t.operation("Wear", &MatchingOutfit::Wear);
}

// Like OnBtnCLick: independent tests in a fixed order, of which at most one matches.
void MatchingOutfit::Wear() {
    const std::string selected = engine::selectedObjectName(runtime());
    if (selected.empty()) return;
    for (int i = 0; i < static_cast<int>(kFaces.size()); ++i)
        if (selected == kFaces[i]) showOne(expressionsitting, static_cast<int>(kFaces.size()), i);
    for (const Row& row : kNumbered)
        if (const int i = dress_up::numberedChoice(selected, row.name, row.count); i >= 0) {
            showOne(this->*row.first, row.count, i);
            if (row.second) showOne(this->*row.second, row.count, i);
        }
    for (const Row& row : kOff)
        if (selected == row.name) {
            showOne(this->*row.first, row.count, -1);
            showOne(this->*row.second, row.count, -1);
        }
}

}  // namespace game
