#pragma once
// Finding and calling the pointer handlers of an object: scripts deriving from one of
// the handler interfaces (or a Button), enabled and on an active object.

#include <cstddef>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

template <class H>
H* liveHandler(Component& c) {
    return c.isActiveAndEnabled() ? dynamic_cast<H*>(&c) : nullptr;
}

template <class H>
H* findHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (H* h = liveHandler<H>(*c)) return h;
    return nullptr;
}

inline GameObject* parentOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

// The first object from `object` up through its parents with a live handler of kind H.
template <class H>
GameObject* handlerUp(GameObject* object) {
    for (; object; object = parentOf(*object))
        if (findHandler<H>(*object)) return object;
    return nullptr;
}

// Calls `f(handler)` on each live handler of kind H on the object, each under its own
// guard. Nothing happens when the object is gone.
template <class H, class F>
void dispatch(Runtime& rt, ObjectId target, const char* name, F&& f) {
    GameObject* object = rt.registry().find(target);
    if (!object) return;
    // By index, holding each component: a handler may add components or destroy the object.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        const std::shared_ptr<Component> c = object->components()[i];
        if (H* h = liveHandler<H>(*c)) rt.guard(*c, name, [&] { f(*h); });
    }
}

}  // namespace engine
