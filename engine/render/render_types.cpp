#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {

void registerRenderTypes() {
    registerType<Camera>();
    registerType<Image>();
    registerType<SpriteRenderer>();
}

}  // namespace engine
