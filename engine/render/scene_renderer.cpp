/*
 * Redraws the scene only when its picture may have changed. Lost pictures and new targets, scenes
 * or overlays set a flag, while visible changes move a summed count. needsRedraw weighs both, and
 * draw then marks the state as seen.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

SceneRenderer::SceneRenderer() {
    overlays_.reserve(8);
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::setTarget(SDL_Renderer* target) {
    drawer_.reset();
    if (target != nullptr) drawer_ = std::make_unique<SceneDrawer>(target);
    invalidate();
}

void SceneRenderer::addOverlay(Overlay* overlay) {
    overlays_.push_back(overlay);
    invalidate();
}

void SceneRenderer::removeOverlay(Overlay* overlay) {
    std::erase(overlays_, overlay);
    // An overlay whose count is 0 leaves the sum unchanged when it goes, so the redraw has to be
    // forced.
    invalidate();
}

std::uint64_t SceneRenderer::changeCount() const {
    std::uint64_t count = runtime() ? runtime()->visibleChanges().count() : 0;
    for (const Overlay* o : overlays_) count += o->changeCount();
    return count;
}

bool SceneRenderer::needsRedraw() const {
    if (invalidated_ || pointerDown_ || changeCount() != drawnAtChange_) return true;
    const Runtime* rt = runtime();
    return rt != nullptr && rt->systemsBusy();
}

void SceneRenderer::drawOnto(SceneDrawer& drawer) const {
    if (const Runtime* rt = runtime()) drawer.drawFrame(*rt, overlays_);
}

void SceneRenderer::sceneLoaded() {
    if (drawer_) drawer_->prepareHidden();
    invalidate();
}

void SceneRenderer::draw() {
    if (!drawer_ || !needsRedraw()) return;
    // Taken before drawing, so a change counted while the frame is drawn still brings another
    // frame.
    drawnAtChange_ = changeCount();
    drawer_->drawFrame(*runtime(), overlays_);
    invalidated_ = false;
    ++framesDrawn_;
}

}  // namespace engine
