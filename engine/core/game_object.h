#pragma once
// A scene object: a name, a tag, an own active flag, a transform and components.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/object_id.h"
#include "engine/core/transform.h"

namespace engine {

class Runtime;
class Scene;

class GameObject {
public:
    GameObject(Runtime& runtime, ObjectId id, std::string name, Scene* scene);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    ObjectId id() const { return id_; }
    // The runtime the object lives in, for its whole life.
    Runtime& runtime() const { return *runtime_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // The path of names from the scene root ("Canvas/Characters/girl3").
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Components.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* findComponent(int nth = 0) const;
    // Throws MissingReference when there is none.
    template <class T>
    T& getComponent() const;
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    Component& addComponent(std::shared_ptr<Component> component);

private:
    friend class Transform;
    friend class Runtime;
    friend class ObjectLifetimes;
    friend class SceneSet;
    friend class Registry;

    void hierarchyChanged();  // parent or active flag changed: refresh cached activity below
    void setScene(Scene* scene);

    Runtime* runtime_;
    ObjectId id_;
    std::string name_;
    std::string tag_;
    // A plain pointer, not owned; setScene changes it for the whole subtree.
    Scene* scene_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and the parent's activity. It starts true, which fits a new
    // object that has no parent yet; hierarchyChanged keeps it current.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool awake_ = false;  // built objects sleep until their scene has been bound
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* GameObject::findComponent(int nth) const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            // Counts down matches in the order they were added: with nth = 1 the first match
            // lowers it to 0 and the second is returned. Too large or negative an nth gives
            // nullptr.
            if (nth-- == 0) return t;
        }
    }
    return nullptr;
}

std::string missingComponentMessage(const GameObject& object, const char* typeName);

template <class T>
T& GameObject::getComponent() const {
    if (auto* t = findComponent<T>()) return *t;
    // Types without a kTypeName, such as handler interfaces, fall back to the implementation's
    // typeid name.
    if constexpr (requires { T::kTypeName; })
        throw MissingReference(missingComponentMessage(*this, T::kTypeName));
    else
        throw MissingReference(missingComponentMessage(*this, typeid(T).name()));
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // T cannot be deduced from this argument, so the call selects the shared_ptr overload instead
    // of recursing. The reference was taken beforehand because the pointer is moved away here.
    addComponent(std::move(component));
    return ref;
}

}  // namespace engine
