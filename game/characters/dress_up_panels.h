#pragma once
// The dress-up screen: six category icons open one panel each, and a choice of a category
// shows one object of its list and hides the rest: five faces, eighteen shirts (on a
// standing and a seated figure together), ten glasses and eleven hats. Every button calls
// OnBtnCLick; the selected-button name says which. Nothing is kept but what is shown.

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class DressUpPanels : public engine::Described<DressUpPanels> {
public:
    static constexpr const char* kTypeName = "CharacterSelection";
    static void describe(engine::TypeBuilder<DressUpPanels>& t);

    engine::Ref<engine::GameObject> ExpressionIcon, ShirtIcon, PantIcon, ShoesIcon, GlassesIcon,
        HatIcon;
    engine::RefList<engine::GameObject> shirt;         // 18
    engine::RefList<engine::GameObject> shirtsitting;  // the same 18 on the seated figure
    engine::RefList<engine::GameObject> expression;    // "normal" "smile" "shock" "angry" "sad"
    engine::RefList<engine::GameObject> glasses;       // 10
    engine::RefList<engine::GameObject> hat;           // 11

    void OnBtnCLick();

private:
    void openPanel(int chosen);
};

}  // namespace game
