#include "game/shell/shell_types.h"

#include "engine/core/describe.h"
#include "game/shell/static_variable.h"

namespace game {

void registerShellTypes() {
    engine::registerType<StaticVariable>();
}

}  // namespace game
