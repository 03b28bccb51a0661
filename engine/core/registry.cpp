#include "engine/core/registry.h"

#include "engine/core/game_object.h"

namespace engine {

Registry::Registry(Runtime& runtime) : runtime_(runtime) {}
Registry::~Registry() = default;

GameObject& Registry::create(std::string name, Scene* scene) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = std::make_unique<GameObject>(runtime_, ObjectId{index, slot.generation},
                                               std::move(name), scene);
    ++live_;
    return *slot.object;
}

void Registry::retire(GameObject& object) {
    Slot& slot = slots_[object.id().index];
    if (slot.object.get() != &object) return;
    retired_.push_back(std::move(slot.object));
    if (++slot.generation == 0) slot.generation = 1;  // 0 stays the null id
    --live_;
}

void Registry::sweep() {
    if (retired_.empty()) return;
    // Slots become reusable only now, so a retired id can never name a new object
    // within the frame it died in.
    for (auto& object : retired_) free_.push_back(object->id().index);
    retired_.clear();
}

}  // namespace engine
