/*
 * Replaces the active scene and moves objects to the kept one. A load prepares first, then
 * destroys the old roots, builds the new scene and tells the frame loop, so a failed preparation
 * changes nothing. The old Scene is parked in unloaded_ until freeLeftScenes() finds its root list
 * empty.
 */
#include "engine/core/scene_set.h"

#include <utility>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

bool SceneSet::loadNow(std::string_view name) {
    if (!source_) {
        logError("cannot load scene '" + excerpt(name) + "': no scene source");
        return false;
    }
    std::string error;
    std::shared_ptr<const PreparedScene> prepared = source_->prepare(name, error);
    if (!prepared) {
        logError("cannot load scene '" + excerpt(name) + "': " + error);
        return false;
    }
    if (scene_) {
        runtime_.lifetimes_.destroyRoots(*scene_);
        unloaded_.push_back(std::move(scene_));
    }
    scene_ = std::make_unique<Scene>(std::string(name));
    prepared->build(runtime_, *scene_);
    runtime_.loop_.sceneLoaded();
    logInfo("scene loaded: " + std::string(name));
    return true;
}

void SceneSet::applyPendingLoad() {
    if (pending_.empty()) return;
    // Emptied before the load, so a request made while the new scene wakes is kept for the next
    // call.
    const std::string name = std::exchange(pending_, {});
    loadNow(name);
}

void SceneSet::keepAcrossLoads(GameObject& object) {
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    GameObject& top = root->gameObject();
    if (top.scene() == &kept_) return;
    runtime_.structureChanged();
    // Must precede setScene(): detach() removes a root from the scene its object names at that
    // moment, and the old scene would otherwise still list it.
    root->detach();
    top.setScene(&kept_);
    kept_.addRoot(&top);
}

void SceneSet::freeLeftScenes() {
    std::erase_if(unloaded_, [](const std::unique_ptr<Scene>& s) { return s->roots().empty(); });
}

void SceneSet::destroyAll() {
    if (scene_) runtime_.lifetimes_.destroyRoots(*scene_);
    runtime_.lifetimes_.destroyRoots(kept_);
}

}  // namespace engine
