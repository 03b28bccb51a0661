/*
 * Searches walk the active scene before the kept one, so on equal names the active scene's object
 * wins. Inactive objects are skipped unless findObject is told to include them.
 */
#include "engine/core/object_queries.h"

namespace engine {

GameObject* ObjectQueries::findObject(std::string_view path, bool includeInactive) const {
    auto visible = [&](const GameObject& o) { return includeInactive || o.activeInHierarchy(); };
    GameObject* found = nullptr;
    if (path.find('/') == std::string_view::npos) {
        forEachObject([&](GameObject& o) {
            if (!found && o.name() == path && visible(o)) found = &o;
        });
        return found;
    }
    // "/CAR/Mask" and "CAR/Mask" both give root "CAR" and rest "Mask". The leading slash still
    // matters for "/CAR", which matches roots only, while "CAR" matches an object at any depth.
    if (path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto search = [&](const Scene& scene) {
        for (GameObject* root : scene.roots()) {
            // Roots may share a name: when one lacks the rest of the path, the next is tried.
            if (found || root->name() != rootName) continue;
            Transform* t = root->transform().find(rest);
            if (t && visible(t->gameObject())) found = &t->gameObject();
        }
    };
    if (const Scene* scene = scenes_.active()) search(*scene);
    if (!found) search(scenes_.kept());
    return found;
}

std::vector<GameObject*> ObjectQueries::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
    });
    return out;
}

}  // namespace engine
