#include "engine/app/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/core/one_per_run.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

void registerEngineTypes() {
    registerType<OnePerRun>();
    registerPhysicsTypes();
    registerRenderTypes();
    registerAudioTypes();
    registerUiTypes();
}

}  // namespace engine
