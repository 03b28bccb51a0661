/*
 * Makes one registerType call for each of the shell's six scripts; the template works on the class
 * itself, so each script's header is included here.
 */
#include "game/shell/shell_types.h"

#include "engine/core/describe.h"
#include "game/shell/lift_scene.h"
#include "game/shell/next.h"
#include "game/shell/sound_cue.h"
#include "game/shell/sound_manager.h"
#include "game/shell/static_variable.h"
#include "game/shell/test.h"

namespace game {

void registerShellTypes() {
    engine::registerType<Next>();
    engine::registerType<StaticVariable>();
    engine::registerType<Test>();
    engine::registerType<LiftScene>();
    engine::registerType<SoundManager>();
    engine::registerType<SoundCue>();
}

}  // namespace game
