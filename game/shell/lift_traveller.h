#pragma once
// What the arrival needs of a character it stands in the lift: its dragging held while the
// lift brings it in, and given back after. The characters' drag script is one; the shell
// knows the characters only through this.

#include "engine/core/game_object.h"

namespace game {

class LiftTraveller {
public:
    virtual ~LiftTraveller() = default;
    // While held, a finger cannot drag the character.
    virtual void holdDragging(bool held) = 0;
};

// The traveller on the object; throws MissingReference, naming the characters' script
// ("Character"), when there is none.
LiftTraveller& liftTraveller(const engine::GameObject& character);

}  // namespace game
