#include "game/front_hooks.h"

#include "engine/app/start_scenes.h"
#include "engine/tools/monkey/monkey.h"

namespace game {

void registerFrontHooks() {
    engine::setFirstScene("Menu");
    // Characters and items carry these tags in the shipped content.
    engine::setMonkeyWatchedTags({"Player", "item"});
}

}  // namespace game
