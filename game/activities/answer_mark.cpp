/*
 * Moves an answer mark one step round its cycle at each tap. The name of the selected object picks
 * the row of the table, and show then switches the marks, plays the sound and tells the board.
 */
#include "game/activities/answer_mark.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "game/activities/answer_board.h"

namespace game {

using engine::GameObject;
using engine::Ref;

// Pointers to members let one constant table serve all AnswerMark objects.
struct AnswerMark::Step {
    const char* tapped;
    Ref<GameObject> AnswerMark::*next;
};

namespace {

constexpr std::array<AnswerMark::Step, 4> kCycle = {{
    {"empty", &AnswerMark::tick},
    {"tick", &AnswerMark::cross},
    {"cross", &AnswerMark::zero},
    {"zero", &AnswerMark::empty},
}};

}  // namespace

void AnswerMark::describe(engine::TypeBuilder<AnswerMark>& t) {
    t.field("particle", &AnswerMark::particle).field("sound", &AnswerMark::sound);
    t.field("empty", &AnswerMark::empty).field("tick", &AnswerMark::tick);
    t.field("cross", &AnswerMark::cross).field("zero", &AnswerMark::zero);
    t.field("board", &AnswerMark::board);
    t.operation("OnBtnPlant", &AnswerMark::OnBtnPlant);
    t.operation("OnBtnCLick", &AnswerMark::OnBtnCLick);
}

void AnswerMark::OnBtnPlant() {
    particle->play();
    sound->play();
}

// The tapped mark is the one shown, so each tap moves the mark one step round.
void AnswerMark::OnBtnCLick() {
    // The objects must bear the names in the table; a selection with another name changes nothing.
    for (const Step& step : kCycle)
        if (engine::selectedObjectName(runtime()) == step.tapped) show(step.next);
}

void AnswerMark::show(Ref<GameObject> AnswerMark::*mark) {
    for (auto each : {&AnswerMark::empty, &AnswerMark::tick, &AnswerMark::cross, &AnswerMark::zero})
        (this->*each)->setActive(each == mark);
    sound->play();
    // The board looks at which blanks are active, so it is told only after the marks have
    // switched.
    if (board.alive()) board->markChanged();
}

}  // namespace game
