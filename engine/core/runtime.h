#pragma once
// The runtime that scripts live in: the objects, the current scene and the objects
// kept across loads, simulated time, timed calls, routines, the frame loop, and the
// systems and run state registered on it. Every object and component knows the runtime
// it lives in (`Component::runtime()`); several runtimes may live side by side in one
// process, and none sees another's objects, time, systems or state.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/field_value.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/routines.h"
#include "engine/core/run_state.h"
#include "engine/core/scene.h"
#include "engine/core/scene_source.h"
#include "engine/core/script.h"
#include "engine/core/system.h"
#include "engine/core/timers.h"
#include "engine/core/visible_changes.h"

namespace engine {

struct Time {
    double now = 0;    // seconds since the runtime started
    double delta = 0;  // length of the current frame
    std::uint64_t frame = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Registry& registry() { return registry_; }
    const Registry& registry() const { return registry_; }
    const Time& time() const { return time_; }
    TimerQueue& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }
    // The game's data for this run (see RunState): `runtime().state<PlayState>()`.
    template <class T>
    T& state() {
        return state_.get<T>();
    }

    void setSceneSource(SceneSource* source) { source_ = source; }
    // Systems take their turns in the order added. One belongs to one runtime at a time.
    void addSystem(System& system);
    void removeSystem(System& system);
    bool systemsBusy() const;
    // The first system of type T (or one that also is a T), or nullptr; the answer is kept
    // until the systems change, so a per-frame path may ask.
    template <class T>
    T* system() const;

    // What can alter the picture of this run (see VisibleChanges).
    VisibleChanges& visibleChanges() { return visibleChanges_; }
    const VisibleChanges& visibleChanges() const { return visibleChanges_; }

    // One frame of `dt` seconds, in the engine's fixed order of phases.
    void frame(double dt);

    // Scenes.
    Scene* activeScene() const { return scene_.get(); }
    Scene& keptScene() { return kept_; }
    const Scene& keptScene() const { return kept_; }
    // Loads at the end of the current frame; the last request of a frame wins.
    void requestLoad(std::string name) { pendingLoad_ = std::move(name); }
    const std::string& pendingLoad() const { return pendingLoad_; }
    // Loads now. A scene that cannot be prepared is logged and the current one stays.
    bool loadNow(std::string_view name);
    void keepAcrossLoads(GameObject& object);

    // Objects.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    void destroy(GameObject& object);
    // By path from the scene root ("CAR/Mask/Stains/stain1") or, without a slash, by
    // name anywhere; active objects only unless asked otherwise.
    GameObject* findObject(std::string_view path, bool includeInactive = false) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    // Runs a bound call: the operation of the first script on its object that has it.
    void run(const Call& call);
    // Calls the named operation on every script of the object that has it.
    void sendMessage(GameObject& object, std::string_view operation);
    // Hierarchy order: the scene's roots, then the kept ones; each object before its
    // children, components in order.
    template <class F>
    void forEachObject(F&& f) const;

    // App lifecycle, from the platform: reaches every script on an active object.
    void appPause(bool paused);

    // Runs one handler of a component. A missing reference ends the handler with one
    // debug line, an unknown operation name with one error line; nothing else is caught
    // here. Returns false when one was caught.
    template <class F>
    bool guard(const Component& component, std::string_view handler, F&& f);

    // Something that decides which scripts get frames changed: the hierarchy, an object's
    // activity, a script's enabled flag.
    void structureChanged() {
        ++structureVersion_;
        visibleChanges_.note();
    }

    // Scene building, for content: objects made here sleep until wake().
    GameObject& newObject(std::string name, Scene& scene, Transform* parent);
    void wake(std::span<GameObject* const> inFileOrder);

private:
    friend class Component;
    friend class GameObject;
    friend class Script;

    void runStarts();
    void runFrameHandlers();
    void runTimers();
    void runRoutines();
    void applyPendingLoad();
    void destroyRoots(Scene& scene);
    void destroyTree(GameObject& object);
    void wakeComponent(Component& component);
    void queueStart(Script& script);
    void outlived(const std::shared_ptr<Component>& component);
    void logCaught(const Component& component, std::string_view handler,
                   const std::exception& error, bool missing) const;
    template <class F>
    void forEachInTree(GameObject& object, F&& f) const;

    template <class T>
    static const void* typeKey() {
        static const char tag = 0;  // one address per type, constant for the process
        return &tag;
    }

    RunState state_;  // first member: it outlives every object of the run
    Registry registry_{*this};
    Time time_;
    TimerQueue timers_;
    RoutineScheduler routines_{time_.now};
    VisibleChanges visibleChanges_;
    std::unique_ptr<Scene> scene_;
    Scene kept_{"DontDestroyOnLoad"};
    std::vector<std::unique_ptr<Scene>> unloaded_;  // freed with the objects they held
    std::vector<System*> systems_;
    std::vector<std::weak_ptr<Component>> outlived_;  // held on after their objects went
    mutable std::vector<std::pair<const void*, void*>> systemByType_;  // type, T*
    SceneSource* source_ = nullptr;
    std::string pendingLoad_;
    std::vector<std::pair<ObjectId, Script*>> pendingStarts_;
    std::vector<std::pair<ObjectId, Script*>> scratch_;
    std::vector<std::pair<ObjectId, Script*>> frameList_;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t frameListVersion_ = 0;
};

template <class F>
bool Runtime::guard(const Component& component, std::string_view handler, F&& f) {
    try {
        f();
        return true;
    } catch (const MissingReference& error) {
        logCaught(component, handler, error, true);
        return false;
    } catch (const UnknownOperation& error) {
        logCaught(component, handler, error, false);
        return false;
    }
}

template <class F>
void Runtime::forEachInTree(GameObject& object, F&& f) const {
    f(object);
    for (Transform* child : object.transform().children()) forEachInTree(child->gameObject(), f);
}

template <class F>
void Runtime::forEachObject(F&& f) const {
    if (scene_)
        for (GameObject* root : scene_->roots()) forEachInTree(*root, f);
    for (GameObject* root : kept_.roots()) forEachInTree(*root, f);
}

template <class T>
T* Runtime::findObjectOfType() const {
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy()) found = o.findComponent<T>();
    });
    return found;
}

template <class T>
T* Runtime::system() const {
    for (const auto& [key, found] : systemByType_)
        if (key == typeKey<T>()) return static_cast<T*>(found);
    T* found = nullptr;
    for (System* s : systems_)
        if ((found = dynamic_cast<T*>(s))) break;
    systemByType_.emplace_back(typeKey<T>(), static_cast<void*>(found));
    return found;
}

template <class T>
T* Script::findObjectOfType() const {
    return runtime().findObjectOfType<T>();
}

}  // namespace engine
