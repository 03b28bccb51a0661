/*
 * Calls registerType once for each rendering component; one left off the list in
 * registerRenderTypes is not registered from here.
 */
#include "engine/render/render_types.h"

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/particles.h"

namespace engine {

void registerRenderTypes() {
    registerType<Camera>();
    registerType<Image>();
    registerType<SpriteRenderer>();
    registerType<Animator>();
    registerType<ParticleSystem>();
}

}  // namespace engine
