/*
 * Gives a component checked access to its object and runtime, and turns changes in its state into
 * enable and disable calls. A component is live while awake, not destroyed, enabled and on an
 * active object. setEnabled changes one of these conditions and refreshLive weighs them together,
 * acting when the result differs from live_.
 */
#include "engine/core/component.h"

#include "engine/core/runtime.h"
#include "engine/core/type_info.h"

namespace engine {

GameObject& Component::gameObject() const {
    if (!object_)
        throw MissingReference(owner_.valid() ? "the script's object is destroyed"
                                              : "the component is not on an object");
    return *object_;
}

Runtime& Component::runtime() const {
    if (!runtime_)
        throw MissingReference(owner_.valid() ? "the script's runtime has ended"
                                              : "the component is not on an object");
    return *runtime_;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

void Component::noteVisibleChange() const {
    if (runtime_) runtime_->visibleChanges().note();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    noteVisibleChange();
    refreshLive();
}

void Component::refreshLive() {
    GameObject* object = runtime_ ? runtime_->registry().find(owner_) : nullptr;
    const bool live = awake_ && !destroyed_ && enabled_ && object && object->activeInHierarchy();
    if (live == live_) return;
    // Stored before the callbacks run, so an onEnable that calls setEnabled(false) is compared
    // with the new state and gets its onDisable.
    live_ = live;
    Runtime& rt = *runtime_;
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
