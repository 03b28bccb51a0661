#pragma once
// The dress-up screen's own rows beside DressUpPanels': the seated figure puts on
// the face, glasses and hat the standing one just got, the five pants and five pairs of
// shoes go on both figures, and "no glasses" and "no hat" take them off both. The buttons
// of those choices call Wear after OnBtnCLick; the selected-button name says which.

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class MatchingOutfit : public engine::Described<MatchingOutfit> {
public:
    static constexpr const char* kTypeName = "Outfit";
    static void describe(engine::TypeBuilder<MatchingOutfit>& t);

    engine::RefList<engine::GameObject> expressionsitting;  // the five faces, seated
    engine::RefList<engine::GameObject> glasses;            // 10, standing
    engine::RefList<engine::GameObject> glassessitting;     // the same 10, seated
    engine::RefList<engine::GameObject> hat;                // 11, standing
    engine::RefList<engine::GameObject> hatsitting;         // the same 11, seated
    engine::RefList<engine::GameObject> pants;              // 5, standing
    engine::RefList<engine::GameObject> pantssitting;       // the same 5, seated
    engine::RefList<engine::GameObject> shoes;              // 5, standing
    engine::RefList<engine::GameObject> shoessitting;       // the same 5, seated

    void Wear();
};

}  // namespace game
