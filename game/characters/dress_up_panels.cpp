/*
 * Handles the dress-up screen's buttons through one operation, which reads the selected object's
 * name and compares it with tables of known names. A match gives an index, and that index decides
 * which one panel or list element is active while its siblings are hidden. The order of each name
 * table must therefore agree with the order of the objects it selects. Pants and shoes have panels
 * here, but their numbered choices are handled by MatchingOutfit::Wear.
 */
#include "game/characters/dress_up_panels.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/event_system.h"
#include "game/characters/dress_up_choice.h"

namespace game {
namespace {

using dress_up::kFaces;
using dress_up::showOne;

// The position here is the index openPanel takes: "shoes icon" is 3 and opens ShoesIcon, so both
// arrays must change together.
constexpr std::array<std::string_view, 6> kIcons{"expression icon", "shirt icon",   "pant icon",
                                                 "shoes icon",      "glasses icon", "hat icon"};

// A numbered choice: "shirt1" .. "shirt18" and so on, one list each.
struct Numbered {
    std::string_view prefix;
    int count;
};
constexpr Numbered kShirts{"shirt", 18};
constexpr Numbered kGlasses{"glasses", 10};
constexpr Numbered kHats{"hat", 11};

int numberedChoice(std::string_view selected, const Numbered& choice) {
    return dress_up::numberedChoice(selected, choice.prefix, choice.count);
}

}  // namespace

void DressUpPanels::describe(engine::TypeBuilder<DressUpPanels>& t) {
    t.field("ExpressionIcon", &DressUpPanels::ExpressionIcon);
    t.field("ShirtIcon", &DressUpPanels::ShirtIcon);
    t.field("PantIcon", &DressUpPanels::PantIcon);
    t.field("ShoesIcon", &DressUpPanels::ShoesIcon);
    t.field("GlassesIcon", &DressUpPanels::GlassesIcon);
    t.field("HatIcon", &DressUpPanels::HatIcon);
    t.field("shirt", &DressUpPanels::shirt);
    t.field("shirtsitting", &DressUpPanels::shirtsitting);
    t.field("expression", &DressUpPanels::expression);
    t.field("glasses", &DressUpPanels::glasses);
    t.field("hat", &DressUpPanels::hat);
    t.operation("OnBtnCLick", &DressUpPanels::OnBtnCLick);
}

// Fifty tests in the order icons, faces, shirts, glasses, hats; the names differ, so at
// most one runs.
void DressUpPanels::OnBtnCLick() {
    const std::string selected = engine::selectedObjectName(runtime());
    if (selected.empty()) return;
    for (int i = 0; i < static_cast<int>(kIcons.size()); ++i)
        if (selected == kIcons[i]) openPanel(i);
    // The face's place in kFaces is its element in the expression list: "shock" shows element 2.
    for (int i = 0; i < static_cast<int>(kFaces.size()); ++i)
        if (selected == kFaces[i]) showOne(expression, static_cast<int>(kFaces.size()), i);
    // "shirt7" gives 6, and both figures get element 6, so the two shirt lists must keep the same
    // order.
    if (const int i = numberedChoice(selected, kShirts); i >= 0) {
        showOne(shirt, kShirts.count, i);
        showOne(shirtsitting, kShirts.count, i);
    }
    if (const int i = numberedChoice(selected, kGlasses); i >= 0)
        showOne(glasses, kGlasses.count, i);
    if (const int i = numberedChoice(selected, kHats); i >= 0) showOne(hat, kHats.count, i);
}

void DressUpPanels::openPanel(int chosen) {
    const std::array<const engine::Ref<engine::GameObject>*, 6> panels{
        &ExpressionIcon, &ShirtIcon, &PantIcon, &ShoesIcon, &GlassesIcon, &HatIcon};
    // Hiding the other panels in the same pass keeps at most one open; choosing the open one again
    // leaves it open.
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) (*panels[i])->setActive(i == chosen);
}

}  // namespace game
