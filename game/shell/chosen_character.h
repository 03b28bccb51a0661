#pragma once
// The script that content knows as the keeper of the chosen character. It does nothing:
// the name itself is the run's (PlayState::chosenCharacter), written when a character
// settles in the lift and read by the arrival on the next floor.

#include "engine/core/describe.h"

namespace game {

class ChosenCharacter : public engine::Described<ChosenCharacter> {
public:
    static constexpr const char* kTypeName = "StaticVariable";
};

}  // namespace game
