/*
 * Tells the payoff whether all the blank marks are hidden; a board without rows never counts as
 * full.
 */
#include "game/activities/answer_board.h"

namespace game {

void AnswerBoard::describe(engine::TypeBuilder<AnswerBoard>& t) {
    t.field("blanks", &AnswerBoard::blanks).field("payoff", &AnswerBoard::payoff);
}

void AnswerBoard::markChanged() {
    bool full = !blanks.empty();
    for (const auto& blank : blanks) full = full && !blank->activeSelf();
    payoff->reached(full);
}

}  // namespace game
