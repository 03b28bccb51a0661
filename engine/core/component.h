#pragma once
// A component of a scene object: engine parts (bodies, colliders, images, animators,
// sound sources) and the game's behaviour scripts alike.

#include <memory>

#include "engine/core/object_id.h"

namespace engine {

class GameObject;
class Runtime;
class Transform;
struct TypeInfo;

class Component {
public:
    Component() = default;
    // A copy carries the settings, not the attachment: it starts unattached and asleep.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual const TypeInfo& type() const = 0;

    // The object this component is on. Throws MissingReference once that object is
    // destroyed (a script held by class data may outlive its object).
    GameObject& gameObject() const;
    Transform& transform() const;
    ObjectId ownerId() const { return owner_; }
    // The runtime this component lives in, from its attachment until the runtime ends.
    // Throws MissingReference outside that time.
    Runtime& runtime() const;
    // The same, or nullptr.
    Runtime* runtimeIfAttached() const { return runtime_; }
    bool attached() const { return owner_.valid(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

protected:
    // Lifecycle, called by the engine. awake once after the component's scene or copy is
    // built; enable / disable whenever isActiveAndEnabled changes; destroy once.
    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Something of this component's look changed: its runtime's picture may differ.
    void noteVisibleChange() const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class ObjectLifetimes;

    void refreshLive();  // re-evaluates isActiveAndEnabled and notifies on a change

    ObjectId owner_;
    // The owner while it is in the registry, or nullptr: scripts ask for it many times a
    // frame, and its id would only be looked up to give the same answer.
    GameObject* object_ = nullptr;
    Runtime* runtime_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
