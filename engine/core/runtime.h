#pragma once
// The runtime that scripts live in: the objects, the current scene and the objects
// kept across loads, simulated time, timed calls, routines, the frame loop, and the
// systems and run state registered on it. Its five jobs are parts of their own: the
// frame loop (FrameLoop), scene loading (SceneSet), object lifetimes (ObjectLifetimes),
// queries (ObjectQueries) and message dispatch (MessageDispatch); Runtime holds them and
// what they share, and is what scripts and fronts talk to. Every object and component
// knows the runtime it lives in (`Component::runtime()`); several runtimes may live side
// by side in one process, and none sees another's objects, time, systems or state.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/field_value.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/message_dispatch.h"
#include "engine/core/object_lifetimes.h"
#include "engine/core/object_queries.h"
#include "engine/core/registry.h"
#include "engine/core/routines.h"
#include "engine/core/run_state.h"
#include "engine/core/scene.h"
#include "engine/core/scene_set.h"
#include "engine/core/scene_source.h"
#include "engine/core/script.h"
#include "engine/core/system.h"
#include "engine/core/timers.h"
#include "engine/core/visible_changes.h"

namespace engine {

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Registry& registry() { return registry_; }
    const Registry& registry() const { return registry_; }
    const Time& time() const { return loop_.time(); }
    TimerQueue& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }
    // The game's data for this run (see RunState): `runtime().state<PlayState>()`.
    template <class T>
    T& state() {
        return state_.get<T>();
    }

    void setSceneSource(SceneSource* source) { scenes_.setSource(source); }
    // Systems take their turns in the order added. One belongs to one runtime at a time.
    void addSystem(System& system) { loop_.addSystem(system); }
    void removeSystem(System& system) { loop_.removeSystem(system); }
    bool systemsBusy() const { return loop_.systemsBusy(); }
    // The first system of type T (or one that also is a T), or nullptr; the answer is kept
    // until the systems change, so a per-frame path may ask.
    template <class T>
    T* system() const {
        return loop_.system<T>();
    }

    // What can alter the picture of this run (see VisibleChanges).
    VisibleChanges& visibleChanges() { return visibleChanges_; }
    const VisibleChanges& visibleChanges() const { return visibleChanges_; }

    // One frame of `dt` seconds, in the engine's fixed order of phases (see FrameLoop).
    void frame(double dt) { loop_.frame(dt); }

    // Scenes.
    Scene* activeScene() const { return scenes_.active(); }
    Scene& keptScene() { return scenes_.kept(); }
    const Scene& keptScene() const { return scenes_.kept(); }
    // Loads at the end of the current frame; the last request of a frame wins.
    void requestLoad(std::string name) { scenes_.requestLoad(std::move(name)); }
    const std::string& pendingLoad() const { return scenes_.pendingLoad(); }
    // Loads now. A scene that cannot be prepared is logged and the current one stays.
    bool loadNow(std::string_view name) { return scenes_.loadNow(name); }
    void keepAcrossLoads(GameObject& object) { scenes_.keepAcrossLoads(object); }

    // Objects.
    GameObject& createObject(std::string name, Transform* parent = nullptr) {
        return lifetimes_.createObject(std::move(name), parent);
    }
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr) {
        return lifetimes_.instantiate(original, parent);
    }
    void destroy(GameObject& object) { lifetimes_.destroy(object); }
    // By path from the scene root ("CAR/Mask/Stains/stain1") or, without a slash, by
    // name anywhere; active objects only unless asked otherwise.
    GameObject* findObject(std::string_view path, bool includeInactive = false) const {
        return queries_.findObject(path, includeInactive);
    }
    std::vector<GameObject*> findWithTag(std::string_view tag) const {
        return queries_.findWithTag(tag);
    }
    template <class T>
    T* findObjectOfType() const {
        return queries_.findObjectOfType<T>();
    }
    // Runs a bound call: the operation of the first script on its object that has it.
    void run(const Call& call) { dispatch_.run(call); }
    // Calls the named operation on every script of the object that has it.
    void sendMessage(GameObject& object, std::string_view operation) {
        dispatch_.sendMessage(object, operation);
    }
    // Hierarchy order: the scene's roots, then the kept ones; each object before its
    // children, components in order.
    template <class F>
    void forEachObject(F&& f) const {
        queries_.forEachObject(std::forward<F>(f));
    }

    // App lifecycle, from the platform: reaches every script on an active object.
    void appPause(bool paused) { dispatch_.appPause(paused); }

    // Runs one handler of a component. A missing reference ends the handler with one
    // debug line, an unknown operation name with one error line; nothing else is caught
    // here. Returns false when one was caught.
    template <class F>
    bool guard(const Component& component, std::string_view handler, F&& f) {
        return dispatch_.guard(component, handler, std::forward<F>(f));
    }

    // Something that decides which scripts get frames changed: the hierarchy, an object's
    // activity, a script's enabled flag.
    void structureChanged() {
        loop_.structureChanged();
        visibleChanges_.note();
    }

    // Scene building, for content: objects made here sleep until wake().
    GameObject& newObject(std::string name, Scene& scene, Transform* parent) {
        return lifetimes_.newObject(std::move(name), scene, parent);
    }
    void wake(std::span<GameObject* const> inFileOrder) { lifetimes_.wake(inFileOrder); }

private:
    friend class Component;
    friend class GameObject;
    friend class FrameLoop;
    friend class ObjectLifetimes;
    friend class SceneSet;

    void wakeComponent(Component& component) { lifetimes_.wakeComponent(component); }
    void queueStart(Script& script) { loop_.queueStart(script); }
    void outlived(const std::shared_ptr<Component>& component) { lifetimes_.outlived(component); }

    // The runtime's five jobs, each a part of its own; the members before them are what
    // they share.
    RunState state_;  // first member: it outlives every object of the run
    Registry registry_{*this};
    FrameLoop loop_{*this};
    TimerQueue timers_;
    RoutineScheduler routines_{loop_.time().now};
    VisibleChanges visibleChanges_;
    SceneSet scenes_{*this};
    ObjectQueries queries_{scenes_};
    ObjectLifetimes lifetimes_{*this};
    MessageDispatch dispatch_{*this};
};

template <class T>
T* Script::findObjectOfType() const {
    return runtime().findObjectOfType<T>();
}

}  // namespace engine
