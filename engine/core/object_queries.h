#pragma once
// Finding a runtime's objects: in hierarchy order (the active scene's roots, then the
// kept ones; each object before its children), by path or name, by tag, by component.

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_set.h"

namespace engine {

class ObjectQueries {
public:
    explicit ObjectQueries(const SceneSet& scenes) : scenes_(scenes) {}

    template <class F>
    void forEachObject(F&& f) const;
    // By path from the scene root ("CAR/Mask/Stains/stain1") or, without a slash, by
    // name anywhere; active objects only unless asked otherwise.
    GameObject* findObject(std::string_view path, bool includeInactive) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;

private:
    template <class F>
    static void forEachInTree(GameObject& object, F& f);

    const SceneSet& scenes_;
};

template <class F>
void ObjectQueries::forEachInTree(GameObject& object, F& f) {
    f(object);
    for (Transform* child : object.transform().children()) forEachInTree(child->gameObject(), f);
}

template <class F>
void ObjectQueries::forEachObject(F&& f) const {
    if (const Scene* scene = scenes_.active())
        for (GameObject* root : scene->roots()) forEachInTree(*root, f);
    for (GameObject* root : scenes_.kept().roots()) forEachInTree(*root, f);
}

template <class T>
T* ObjectQueries::findObjectOfType() const {
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy()) found = o.findComponent<T>();
    });
    return found;
}

}  // namespace engine
