/*
 * Hands each fitting script class to the engine's type registry, one call apiece.
 */
#include "game/fittings/fitting_types.h"

#include "engine/core/describe.h"
#include "game/fittings/come_back.h"
#include "game/fittings/fittings.h"

namespace game {

void registerFittingTypes() {
    engine::registerType<Fittings>();
    engine::registerType<ComeBack>();
}

}  // namespace game
