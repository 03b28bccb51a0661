#pragma once
// A runtime's scenes: the active one, the one of objects kept across loads, and scenes
// left behind until the last object they hold is freed; loading by name from the scene
// source, now or at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class GameObject;
class Runtime;
class SceneSource;

class SceneSet {
public:
    explicit SceneSet(Runtime& runtime) : runtime_(runtime) {}
    SceneSet(const SceneSet&) = delete;
    SceneSet& operator=(const SceneSet&) = delete;

    Scene* active() const { return scene_.get(); }
    Scene& kept() { return kept_; }
    const Scene& kept() const { return kept_; }

    void setSource(SceneSource* source) { source_ = source; }
    // The last request of a frame wins.
    void requestLoad(std::string name) { pending_ = std::move(name); }
    const std::string& pendingLoad() const { return pending_; }
    // A scene that cannot be prepared is logged and the current one stays.
    bool loadNow(std::string_view name);
    void applyPendingLoad();
    void keepAcrossLoads(GameObject& object);
    // Frees the scenes left behind that no object names any more.
    void freeLeftScenes();
    // The runtime ends: every object of the active and the kept scene goes.
    void destroyAll();

private:
    Runtime& runtime_;
    std::unique_ptr<Scene> scene_;
    Scene kept_{"DontDestroyOnLoad"};
    std::vector<std::unique_ptr<Scene>> unloaded_;  // freed with the objects they held
    SceneSource* source_ = nullptr;
    std::string pending_;
};

}  // namespace engine
