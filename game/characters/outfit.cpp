#include "game/characters/outfit.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/ui/event_system.h"

namespace game {
namespace {

using List = engine::RefList<engine::GameObject> Outfit::*;

constexpr std::array<std::string_view, 5> kFaces{"normal", "smile", "shock", "angry", "sad"};

// "glasses1" .. "glasses10" and the like: element n-1 of each list shown, the rest of
// the first `count` hidden. A second list of null is none.
struct Numbered {
    std::string_view prefix;
    int count;
    List first, second;
};
// The standing figure's glasses and hats are CharacterSelection's rows already.
constexpr std::array<Numbered, 4> kNumbered{{
    {"glasses", 10, &Outfit::glassessitting, nullptr},
    {"hat", 11, &Outfit::hatsitting, nullptr},
    {"pants", 5, &Outfit::pants, &Outfit::pantssitting},
    {"shoes", 5, &Outfit::shoes, &Outfit::shoessitting},
}};

// A choice that takes something off: the first `count` of both lists hidden.
struct Off {
    std::string_view name;
    int count;
    List first, second;
};
constexpr std::array<Off, 2> kOff{{
    {"no glasses", 10, &Outfit::glasses, &Outfit::glassessitting},
    {"no hat", 11, &Outfit::hat, &Outfit::hatsitting},
}};

// -1 (none) shows nothing.
void showOne(const engine::RefList<engine::GameObject>& list, int count, int chosen) {
    for (int i = 0; i < count; ++i) list[i]->setActive(i == chosen);
}

// The index a numbered name chooses, or -1 when the name is not one of them.
int numberedChoice(std::string_view selected, const Numbered& choice) {
    if (!selected.starts_with(choice.prefix)) return -1;
    const std::string_view digits = selected.substr(choice.prefix.size());
    if (digits.empty() || digits.front() == '0') return -1;
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size()) return -1;
    return n <= choice.count ? n - 1 : -1;
}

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
    for (const Numbered& row : kNumbered)
        if (const int i = numberedChoice(selected, row); i >= 0) {
            showOne(this->*row.first, row.count, i);
            if (row.second) showOne(this->*row.second, row.count, i);
        }
    for (const Off& row : kOff)
        if (selected == row.name) {
            showOne(this->*row.first, row.count, -1);
            showOne(this->*row.second, row.count, -1);
        }
}

}  // namespace game
