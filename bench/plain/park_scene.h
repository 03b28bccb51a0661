#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace plain {

constexpr int kParkSeats = 16;
constexpr int kParkCharacters = 18;
constexpr int kParkItems = 36;

// Fixture user data: the kind in the high bits, the index within its kind below.
enum class Kind : std::uintptr_t { Scenery, Seat, Character, Item };

constexpr std::uintptr_t makeId(Kind kind, int index) {
    return (static_cast<std::uintptr_t>(kind) << 16) | static_cast<std::uintptr_t>(index);
}
constexpr Kind kindOf(std::uintptr_t id) {
    return static_cast<Kind>(id >> 16);
}
constexpr int indexOf(std::uintptr_t id) {
    return static_cast<int>(id & 0xffff);
}

b2Filter seatFilter();
b2Filter characterFilter();
b2Filter disabledFilter();

b2Vec2 seatCentre(int seat);

// The park's bodies, built at rest; scripts drive them from outside.
struct ParkScene {
    ParkScene();

    b2World world{{0.0f, -9.81f}};
    std::vector<b2Fixture*> seats;
    std::vector<b2Body*> characters;
};

}  // namespace plain
