#include "engine/core/component.h"

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/type_info.h"
#include "engine/core/visible_changes.h"

namespace engine {

GameObject& Component::gameObject() const {
    // The registry directly: scripts ask for their object many times a frame.
    Runtime* runtime = Runtime::current();
    GameObject* object = runtime ? runtime->registry().find(owner_) : nullptr;
    if (!object)
        throw MissingReference(owner_.valid() ? "the script's object is destroyed"
                                              : "the component is not on an object");
    return *object;
}

Runtime& Component::runtime() const {
    return *Runtime::current();
}

Transform& Component::transform() const {
    return gameObject().transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    noteVisibleChange();
    refreshLive();
}

void Component::refreshLive() {
    GameObject* object = resolveObject(owner_);
    const bool live = awake_ && !destroyed_ && enabled_ && object && object->activeInHierarchy();
    if (live == live_) return;
    live_ = live;
    Runtime& rt = *Runtime::current();
    if (type().hasFrame) rt.structureChanged();
    if (live) {
        if (auto* script = dynamic_cast<Script*>(this); script && !script->started())
            rt.queueStart(*script);
        rt.guard(*this, "enable", [this] { onEnable(); });
    } else {
        rt.guard(*this, "disable", [this] { onDisable(); });
    }
}

}  // namespace engine
