/*
 * Keeps an object's cached activity, scene pointer and component links in step with the transform
 * tree. A change of activity or scene enters at one object and runs down through the transform's
 * children. Components get their owner id, object and runtime when added, and lose the object
 * pointer again when the object is destroyed.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, ObjectId id, std::string name, Scene* scene)
    : runtime_(&runtime), id_(id), name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
    // A component held elsewhere for a while (a handler still running on it) outlives its
    // object and still reaches its runtime; the runtime cuts it off when it ends itself.
    for (auto& c : components_) {
        c->object_ = nullptr;
        if (c.use_count() > 1) runtime_->outlived(c);
    }
}

std::string GameObject::path() const {
    std::string out = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        out = t->gameObject().name() + "/" + out;
    return out;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    runtime_->visibleChanges().note();
    hierarchyChanged();
}

void GameObject::hierarchyChanged() {
    const Transform* parent = transform_.parent();
    const bool inHierarchy = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    const bool changed = inHierarchy != activeInHierarchy_;
    // Descendants take their activity from this one, so an unchanged result ends the walk:
    // switching an object on under an inactive parent refreshes nothing below it.
    if (!changed) return;
    // Stored before the recursion, because each child reads its parent's cached value.
    activeInHierarchy_ = inHierarchy;
    if (!inHierarchy) runtime_->routines().stopObject(id_);
    for (auto& c : components_) c->refreshLive();
    for (Transform* child : transform_.children()) child->gameObject().hierarchyChanged();
}

void GameObject::setScene(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_.children()) child->gameObject().setScene(scene);
}

Component& GameObject::addComponent(std::shared_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = id_;
    ref.object_ = this;
    ref.runtime_ = runtime_;
    components_.push_back(std::move(component));
    // The links and the list entry are set first, so a component that wakes here already has its
    // object.
    if (awake_) runtime_->wakeComponent(ref);
    return ref;
}

std::string missingComponentMessage(const GameObject& object, const char* typeName) {
    return std::string("no ") + typeName + " on '" + object.name() + "'";
}

}  // namespace engine
