/*
 * Makes, wakes, copies and destroys a runtime's objects. newObject registers an object and links
 * it into the hierarchy still asleep; wake runs once a whole group is built, as instantiate does
 * for a copied tree. Component handlers run through the runtime's guard, so a missing reference in
 * one does not stop the rest. Destruction runs an object's handlers while its id still resolves,
 * then retires it in the registry, which frees the memory later.
 */
#include "engine/core/object_lifetimes.h"

#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/core/type_info.h"

namespace engine {

GameObject& ObjectLifetimes::newObject(std::string name, Scene& scene, Transform* parent) {
    runtime_.structureChanged();
    GameObject& object = runtime_.registry_.create(std::move(name), &scene);
    if (parent) {
        object.transform().parent_ = parent;
        parent->children_.push_back(&object.transform());
        // A new child takes its parent's effective state, so one made under an inactive parent
        // starts inactive.
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        scene.addRoot(&object);
    }
    return object;
}

namespace {
// Rebinding each reference field through its description gives it its field's name,
// so a missing reference says which field it was, however the field was set.
void labelReferences(Component& c) {
    for (const FieldInfo& f : c.type().fields)
        if (isReference(f.kind)) f.set(c, f.get(c));
}
}  // namespace

void ObjectLifetimes::wakeComponent(Component& c) {
    if (c.awake_) return;
    labelReferences(c);
    // Set before the handler runs, so a nested call for the same component returns at once.
    c.awake_ = true;
    runtime_.guard(c, "awake", [&c] { c.onAwake(); });
    c.refreshLive();
}

void ObjectLifetimes::wake(std::span<GameObject* const> inFileOrder) {
    // Awake for every component first, in file order, then enable for the active ones.
    for (GameObject* o : inFileOrder) {
        o->awake_ = true;
        // The object's references are all labelled before its first awake handler, which may use a
        // sibling's fields.
        for (auto& c : o->components_) labelReferences(*c);
        for (auto& c : o->components_) {
            c->awake_ = true;
            runtime_.guard(*c, "awake", [&c] { c->onAwake(); });
        }
    }
    for (GameObject* o : inFileOrder)
        for (auto& c : o->components_) c->refreshLive();
}

GameObject& ObjectLifetimes::createObject(std::string name, Transform* parent) {
    Scene& scene = parent ? *parent->gameObject().scene() : *runtime_.activeScene();
    GameObject& object = newObject(std::move(name), scene, parent);
    object.awake_ = true;
    return object;
}

GameObject& ObjectLifetimes::instantiate(const GameObject& original, Transform* parent) {
    Scene& scene = parent ? *parent->gameObject().scene()
                          : (original.scene() ? *original.scene() : *runtime_.activeScene());
    std::unordered_map<ObjectId, ObjectId> copies;
    std::vector<GameObject*> made;
    // Copies a parent before its children, so `under` already has its final active state when a
    // child's is worked out. The ids recorded in `copies` drive the remapping below.
    auto copyTree = [&](auto& self, const GameObject& from, Transform* under) -> GameObject& {
        GameObject& to = newObject(from.name(), scene, under);
        to.tag_ = from.tag_;
        to.activeSelf_ = from.activeSelf_;
        to.activeInHierarchy_ =
            from.activeSelf_ && (!under || under->gameObject().activeInHierarchy());
        to.transform_.localPosition_ = from.transform_.localPosition_;
        to.transform_.localRotation_ = from.transform_.localRotation_;
        to.transform_.localScale_ = from.transform_.localScale_;
        for (const auto& c : from.components_) {
            auto copy = c->type().clone(*c);
            copy->owner_ = to.id_;
            copy->object_ = &to;
            copy->runtime_ = &runtime_;
            to.components_.push_back(std::move(copy));
        }
        copies[from.id_] = to.id_;
        made.push_back(&to);
        for (const Transform* child : from.transform_.children())
            self(self, child->gameObject(), &to.transform_);
        return to;
    };
    GameObject& top = copyTree(copyTree, original, parent);
    // Without a parent the copy becomes a root, so the original's world pose becomes its local
    // one: an original at local x 2 under an unturned, unscaled root at x 10 gives a copy at x 12.
    if (!parent) {
        top.transform_.localPosition_ = original.transform_.position();
        top.transform_.localRotation_ = original.transform_.rotation();
        top.transform_.localScale_ = original.transform_.lossyScale();
    }
    // References into the copied tree follow the copy; the rest stay as they were.
    auto remap = [&](ObjectLink& link) {
        if (auto it = copies.find(link.object); it != copies.end()) link.object = it->second;
    };
    // Runs before wake, so awake handlers already see references into the copy. Only object ids
    // change; component numbers still fit, because each copy holds its components in the
    // original's order.
    for (GameObject* o : made)
        for (auto& c : o->components_)
            for (const FieldInfo& f : c->type().fields) {
                if (!isReference(f.kind)) continue;
                FieldValue v = f.get(*c);
                if (auto* one = std::get_if<ObjectLink>(&v)) remap(*one);
                if (auto* many = std::get_if<std::vector<ObjectLink>>(&v))
                    for (auto& l : *many) remap(l);
                if (auto* calls = std::get_if<std::vector<Call>>(&v))
                    for (auto& call : *calls) remap(call.target);
                f.set(*c, v);
            }
    wake(made);
    return top;
}

void ObjectLifetimes::destroy(GameObject& object) {
    if (object.destroyed_) return;
    runtime_.structureChanged();
    // Only the top of the tree is detached; its descendants stay linked, which is how destroyTree
    // reaches them.
    object.transform_.detach();
    destroyTree(object);
}

void ObjectLifetimes::destroyRoots(Scene& scene) {
    runtime_.structureChanged();
    // Each root comes off the front in constant time; what its handlers find meanwhile is
    // what they found when roots were destroyed one by one: the roots not reached yet.
    // Roots made by those handlers stay, as they did then.
    for (std::size_t left = scene.roots().size(); left > 0; --left) {
        GameObject* root = scene.takeFirstRoot();
        // Handlers may destroy roots that were counted but not reached, so the roots can run out
        // before the count does.
        if (!root) break;
        destroyTree(*root);
    }
    scene.forgetTakenRoots();
}

// For a parent P with child C the order is P's disable and destroy handlers, C's handlers, C
// retired, P retired. destroyed_ is set first, so a handler that calls destroy on the same object
// changes nothing. object_ is cleared only after the children are done, so their handlers can
// still reach P through its components.
void ObjectLifetimes::destroyTree(GameObject& object) {
    object.destroyed_ = true;
    for (auto& c : object.components_) {
        if (c->live_) {
            c->live_ = false;
            runtime_.guard(*c, "disable", [&c] { c->onDisable(); });
        }
        c->destroyed_ = true;
        if (c->awake_) runtime_.guard(*c, "destroy", [&c] { c->onDestroy(); });
        if (auto* s = dynamic_cast<Script*>(c.get())) {
            runtime_.timers_.cancel(*s, nullptr);
            runtime_.routines_.stop(*s, nullptr);
        }
    }
    for (Transform* child : object.transform_.children()) destroyTree(child->gameObject());
    for (auto& c : object.components_) c->object_ = nullptr;
    runtime_.registry_.retire(object);
}

void ObjectLifetimes::outlived(const std::shared_ptr<Component>& component) {
    // Dead entries are dropped on each addition, so the list does not grow with components already
    // freed.
    std::erase_if(outlived_, [](const std::weak_ptr<Component>& c) { return c.expired(); });
    outlived_.push_back(component);
}

void ObjectLifetimes::cutOffOutlived() {
    // Components that outlive the runtime find none, not a dead one.
    for (const auto& held : outlived_)
        if (auto c = held.lock()) c->runtime_ = nullptr;
}

}  // namespace engine
