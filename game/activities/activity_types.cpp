#include "game/activities/activity_types.h"

#include "engine/core/describe.h"
#include "game/activities/dino_scene.h"
#include "game/activities/plant.h"

namespace game {

void registerActivityTypes() {
    engine::registerType<Plant>();
    engine::registerType<DinoScene>();
}

}  // namespace game
