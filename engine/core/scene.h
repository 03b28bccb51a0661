#pragma once
// A loaded scene: its name and its root objects in file order.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // While the scene is being destroyed: the roots not destroyed yet.
    std::span<GameObject* const> roots() const {
        return std::span<GameObject* const>(roots_).subspan(taken_);
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend class ObjectLifetimes;
    friend class SceneSet;
    void addRoot(GameObject* root) { roots_.push_back(root); }
    void removeRoot(GameObject* root) {
        roots_.erase(
            std::remove(roots_.begin() + static_cast<std::ptrdiff_t>(taken_), roots_.end(), root),
            roots_.end());
    }
    // Takes the first root off in constant time, so a whole scene ends in linear time.
    GameObject* takeFirstRoot() { return taken_ < roots_.size() ? roots_[taken_++] : nullptr; }
    void forgetTakenRoots() {
        roots_.erase(roots_.begin(), roots_.begin() + static_cast<std::ptrdiff_t>(taken_));
        taken_ = 0;
    }

    std::string name_;
    std::vector<GameObject*> roots_;
    std::size_t taken_ = 0;
};

}  // namespace engine
