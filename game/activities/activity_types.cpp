#include "game/activities/activity_types.h"

#include "engine/core/describe.h"

namespace game {

void registerActivityTypes() {}

}  // namespace game
