#pragma once
// The lives of a runtime's objects: made (asleep while content builds them, then woken),
// copied, destroyed with their children, and the components held on after their objects
// went, cut off when the runtime ends.

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Runtime;
class Scene;
class Transform;

class ObjectLifetimes {
public:
    explicit ObjectLifetimes(Runtime& runtime) : runtime_(runtime) {}
    ObjectLifetimes(const ObjectLifetimes&) = delete;
    ObjectLifetimes& operator=(const ObjectLifetimes&) = delete;

    // Asleep until wake().
    GameObject& newObject(std::string name, Scene& scene, Transform* parent);
    void wake(std::span<GameObject* const> inFileOrder);
    void wakeComponent(Component& component);
    // Awake at once.
    GameObject& createObject(std::string name, Transform* parent);
    GameObject& instantiate(const GameObject& original, Transform* parent);

    void destroy(GameObject& object);
    void destroyRoots(Scene& scene);

    void outlived(const std::shared_ptr<Component>& component);
    void cutOffOutlived();

private:
    void destroyTree(GameObject& object);

    Runtime& runtime_;
    std::vector<std::weak_ptr<Component>> outlived_;  // held on after their objects went
};

}  // namespace engine
