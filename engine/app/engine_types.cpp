#include "engine/app/engine_types.h"

#include "engine/render/render_types.h"

namespace engine {

void registerEngineTypes() {
    registerRenderTypes();
}

}  // namespace engine
