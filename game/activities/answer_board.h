#pragma once
// A board of answer marks that cheers when every row is marked: no row shows its blank
// mark any more (a tick, a cross and a nought all count). Each row says when it changed;
// a row tapped back to blank rearms the cheer for the next time the board is full.

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/activities/payoff.h"

namespace game {

class AnswerBoard : public engine::Described<AnswerBoard> {
public:
    static constexpr const char* kTypeName = "AnswerBoard";
    static void describe(engine::TypeBuilder<AnswerBoard>& t);

    engine::RefList<engine::GameObject> blanks;  // the blank mark of each row
    engine::Ref<Payoff> payoff;

    void markChanged();
};

}  // namespace game
