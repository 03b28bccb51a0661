#pragma once
// The arrival of the chosen character: 5 seconds after the scene starts its copy of that
// character stands in the lift, small and locked, while the lift plays its arrival; 3
// seconds later every character of the scene can be dragged again.

#include "engine/core/describe.h"

namespace game {

class CharacterArrival : public engine::Described<CharacterArrival> {
public:
    static constexpr const char* kTypeName = "Test";
    static void describe(engine::TypeBuilder<CharacterArrival>& t);
    struct Arrival;  // a row of the arrival table

    engine::RefList<engine::GameObject> character;  // the eighteen, in the arrival table's order
    engine::Ref<engine::GameObject> parent;         // the holder inside the lift
    engine::Ref<engine::GameObject> lift;
    engine::Ref<engine::GameObject> item;  // the lift's companion, shown on arrival

    void start() override;
    // By the timed call of its row's name: places the character of row `row` of the table.
    void arrive(int row);
    void GEtTrue();

private:
    void place(const Arrival& row);
};

}  // namespace game
