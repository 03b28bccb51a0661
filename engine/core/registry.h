#pragma once
// Owns every scene object in generational slots. Destroying an object retires its id
// at once; the memory goes at the end of the frame, so pointers taken inside one
// handler stay valid until the handler and the frame are over.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_id.h"

namespace engine {

class GameObject;
class Runtime;
class Scene;

class Registry {
public:
    explicit Registry(Runtime& runtime);
    ~Registry();

    GameObject& create(std::string name, Scene* scene);
    GameObject* find(ObjectId id) const {
        if (!id.valid() || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object.get() : nullptr;
    }
    // Retires the id now; the object is freed by sweep().
    void retire(GameObject& object);
    void sweep();
    std::size_t liveCount() const { return live_; }

private:
    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    Runtime& runtime_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::unique_ptr<GameObject>> retired_;
    std::size_t live_ = 0;
};

}  // namespace engine
