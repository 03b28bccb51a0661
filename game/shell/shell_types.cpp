/*
 * Registers the shell's scripts, which scene content knows by kTypeName and not by class name:
 * LiftButtons goes by "LiftScene" and MenuNavigation by "Next". A class can be renamed freely, but
 * changing its string breaks scenes that use it.
 */
#include "game/shell/shell_types.h"

#include "engine/core/describe.h"
#include "game/shell/character_arrival.h"
#include "game/shell/chosen_character.h"
#include "game/shell/lift_buttons.h"
#include "game/shell/menu_navigation.h"
#include "game/shell/sound_effect_relay.h"
#include "game/shell/sound_manager.h"

namespace game {

void registerShellTypes() {
    engine::registerType<MenuNavigation>();
    engine::registerType<ChosenCharacter>();
    engine::registerType<CharacterArrival>();
    engine::registerType<LiftButtons>();
    engine::registerType<SoundManager>();
    engine::registerType<SoundEffectRelay>();
}

}  // namespace game
