#include "engine/render/scene_renderer.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/visible_changes.h"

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
    invalidate();
}

bool SceneRenderer::needsRedraw() const {
    if (invalidated_ || pointerDown_ || visibleChangeCount() != drawnAtChange_) return true;
    const Runtime* rt = Runtime::current();
    return rt != nullptr && rt->systemsBusy();
}

void SceneRenderer::drawOnto(SceneDrawer& drawer) const {
    if (const Runtime* rt = Runtime::current()) drawer.drawFrame(*rt, overlays_);
}

void SceneRenderer::sceneLoaded() {
    if (drawer_) drawer_->prepareHidden();
    invalidate();
}

void SceneRenderer::draw() {
    if (!drawer_ || !needsRedraw()) return;
    drawnAtChange_ = visibleChangeCount();
    drawer_->drawFrame(*Runtime::current(), overlays_);
    invalidated_ = false;
    ++framesDrawn_;
}

}  // namespace engine
