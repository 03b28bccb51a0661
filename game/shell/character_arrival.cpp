/*
 * Brings the chosen character into the lift by a chain of timed calls. At the start the chosen
 * name is looked up in a table, and the matching row's operation is scheduled by name. That
 * operation carries its row number to the placing step, which locks dragging, plays the lift and
 * schedules the unlocking. The table's indices and the bound character list must therefore stay in
 * step.
 */
#include "game/shell/character_arrival.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/animator.h"
#include "game/shell/lift_traveller.h"
#include "game/state/play_state.h"

namespace game {

struct CharacterArrival::Arrival {
    const char* name;       // the chosen character name
    const char* operation;  // scheduled when the name matches
    int index;              // in `character`
    float localY;           // where the character stands in the holder
};

namespace {

constexpr double kPlaceAfter = 5;   // the loading panel covers the scene as long
constexpr double kUnlockAfter = 3;  // after placing
constexpr float kScale = 0.8f;

// The babies stand 57 units lower than the others.
constexpr std::array<CharacterArrival::Arrival, 18> kArrivals = {{
    {"Boy1", "loadingfalse1", 0, 43},
    {"Boy2", "loadingfalse2", 1, 43},
    {"Boy3", "loadingfalse3", 2, 43},
    {"Boy4", "loadingfalse4", 3, 43},
    {"Boy5", "loadingfalse5", 4, 43},
    {"Boy6", "loadingfalse6", 5, 43},
    {"Boy7", "loadingfalse7", 6, 43},
    {"girl1", "loadingfalse8", 7, 43},
    {"girl2", "loadingfalse9", 8, 43},
    {"girl3", "loadingfalse10", 9, 43},
    {"girl4", "loadingfalse11", 10, 43},
    {"girl5", "loadingfalse12", 11, 43},
    {"girl6", "loadingfalse13", 12, 43},
    {"girl7", "loadingfalse14", 13, 43},
    {"baby1", "loadingfalse15", 14, -14},
    {"baby2", "loadingfalse16", 15, -14},
    {"baby3", "loadingfalse17", 16, -14},
    {"baby4", "loadingfalse18", 17, -14},
}};

}  // namespace

void CharacterArrival::describe(engine::TypeBuilder<CharacterArrival>& t) {
    t.field("character", &CharacterArrival::character).field("parent", &CharacterArrival::parent);
    t.field("lift", &CharacterArrival::lift).field("item", &CharacterArrival::item);
    // Binds the row number to the operation's name, so one method serves all rows:
    // "loadingfalse15" calls arrive with 14, the row of "baby1".
    for (int row = 0; row < static_cast<int>(kArrivals.size()); ++row)
        t.operation(kArrivals[row].operation, &CharacterArrival::arrive, row);
    t.operation("GEtTrue", &CharacterArrival::GEtTrue);
}

void CharacterArrival::start() {
    const std::string& chosen = runtime().state<PlayState>().chosenCharacter;
    // The names must match exactly; a choice that is not in the table schedules nothing, and
    // nobody arrives.
    for (const Arrival& row : kArrivals)
        if (chosen == row.name) invoke(row.operation, kPlaceAfter);
}

void CharacterArrival::arrive(int row) {
    place(kArrivals[row]);
}

void CharacterArrival::place(const Arrival& row) {
    engine::Transform& rider = character[row.index]->transform();
    // The parent comes first, since the position and scale below are relative to the holder.
    rider.setParent(&parent->transform());
    rider.setLocalPosition({0, row.localY, 0});
    rider.setLocalScale({kScale, kScale, kScale});
    // Locked until GEtTrue runs 3 seconds later, 8 seconds after the start.
    liftTraveller(rider.gameObject()).holdDragging(true);
    lift->getComponent<engine::Animator>().play("lift");
    item->setActive(true);
    invoke("GEtTrue", kUnlockAfter);
}

// Every character of the scene, not only the one that arrived.
void CharacterArrival::GEtTrue() {
    // Needs all eighteen elements of character to be bound, not just the chosen one.
    for (int index = 0; index < static_cast<int>(kArrivals.size()); ++index)
        liftTraveller(*character[index]).holdDragging(false);
}

}  // namespace game
