/*
 * Handles two button operations: one starts a particle effect with a sound, the other moves a mark
 * on through a cycle of four looks. The cycle is a table from the tapped object's name to the
 * member to show next. After a step, show also plays the sound and notifies the board if there is
 * one.
 */
#include "game/activities/particles.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "game/activities/answer_board.h"

namespace game {

using engine::GameObject;
using engine::Ref;

struct Particles::Step {
    const char* tapped;
    // A pointer to member, so one constant table serves every instance.
    Ref<GameObject> Particles::*next;
};

namespace {

constexpr std::array<Particles::Step, 4> kCycle = {{
    {"empty", &Particles::tick},
    {"tick", &Particles::cross},
    {"cross", &Particles::zero},
    {"zero", &Particles::empty},
}};

}  // namespace

void Particles::describe(engine::TypeBuilder<Particles>& t) {
    t.field("particle", &Particles::particle).field("sound", &Particles::sound);
    t.field("empty", &Particles::empty).field("tick", &Particles::tick);
    t.field("cross", &Particles::cross).field("zero", &Particles::zero);
    t.field("board", &Particles::board);
    t.operation("OnBtnPlant", &Particles::OnBtnPlant);
    t.operation("OnBtnCLick", &Particles::OnBtnCLick);
}

void Particles::OnBtnPlant() {
    particle->play();
    sound->play();
}

// The tapped mark is the one shown, so each tap moves the mark one step round.
void Particles::OnBtnCLick() {
    for (const Step& step : kCycle)
        if (engine::selectedObjectName() == step.tapped) show(step.next);
}

void Particles::show(Ref<GameObject> Particles::*mark) {
    // Sets all four, so exactly the chosen mark is on whatever was showing before.
    for (auto each : {&Particles::empty, &Particles::tick, &Particles::cross, &Particles::zero})
        (this->*each)->setActive(each == mark);
    sound->play();
    if (board.alive()) board->markChanged();
}

}  // namespace game
