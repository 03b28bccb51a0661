#include "game/characters/outfit.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/event_system.h"
#include "game/characters/dress_up_choice.h"

namespace game {
namespace {

using List = engine::RefList<engine::GameObject> Outfit::*;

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
// The standing figure's glasses and hats are CharacterSelection's rows already.
constexpr std::array<Row, 4> kNumbered{{
    {"glasses", 10, &Outfit::glassessitting, nullptr},
    {"hat", 11, &Outfit::hatsitting, nullptr},
    {"pants", 5, &Outfit::pants, &Outfit::pantssitting},
    {"shoes", 5, &Outfit::shoes, &Outfit::shoessitting},
}};

// A choice that takes something off: the first `count` of both lists hidden.
constexpr std::array<Row, 2> kOff{{
    {"no glasses", 10, &Outfit::glasses, &Outfit::glassessitting},
    {"no hat", 11, &Outfit::hat, &Outfit::hatsitting},
}};

}  // namespace

void Outfit::describe(engine::TypeBuilder<Outfit>& t) {
    t.field("expressionsitting", &Outfit::expressionsitting);
    t.field("glasses", &Outfit::glasses);
    t.field("glassessitting", &Outfit::glassessitting);
    t.field("hat", &Outfit::hat);
    t.field("hatsitting", &Outfit::hatsitting);
    t.field("pants", &Outfit::pants);
    t.field("pantssitting", &Outfit::pantssitting);
    t.field("shoes", &Outfit::shoes);
    t.field("shoessitting", &Outfit::shoessitting);
    t.operation("Wear", &Outfit::Wear);
}

// Like OnBtnCLick: independent tests in a fixed order, of which at most one matches.
void Outfit::Wear() {
    const std::string selected = engine::selectedObjectName();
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
