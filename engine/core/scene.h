#pragma once
// A loaded scene: its name and its root objects in file order.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    std::string name_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
