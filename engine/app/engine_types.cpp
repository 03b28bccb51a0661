/*
 * Passes the registration of component types on to physics, rendering, audio and UI, one call for
 * each.
 */
#include "engine/app/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

void registerEngineTypes() {
    registerPhysicsTypes();
    registerRenderTypes();
    registerAudioTypes();
    registerUiTypes();
}

}  // namespace engine
