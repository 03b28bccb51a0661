#pragma once
// Generational object ids: destroying an object bumps the generation of its slot,
// so every id that named it stops resolving at once.

#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is the null id

    bool valid() const { return generation != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

// A reference to a scene object, or to the nth component of one type on it,
// as content binds it and as fields store it.
struct ObjectLink {
    ObjectId object;
    int component = -1;  // -1: the object itself; else the nth component of the field's type
    friend bool operator==(const ObjectLink&, const ObjectLink&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(engine::ObjectId id) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index);
    }
};
