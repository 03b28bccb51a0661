/*
 * Lays out the park and defines who collides with whom. Box2D lets two fixtures collide when each
 * one's mask holds the other's category, so a single refusal is enough to keep them apart. Seats
 * and characters are appended in index order, so the index packed into a fixture's id is also its
 * place in the vector.
 */
#include "plain/park_scene.h"

#include "plain/box.h"

namespace plain {
namespace {

constexpr std::uint16_t kSceneryBit = 0x1;
constexpr std::uint16_t kSeatBit = 0x2;
constexpr std::uint16_t kCharacterBit = 0x4;
constexpr std::uint16_t kItemBit = 0x8;

b2Filter makeFilter(std::uint16_t category, std::uint16_t mask) {
    b2Filter filter;
    filter.categoryBits = category;
    filter.maskBits = mask;
    return filter;
}

b2Filter sceneryFilter() {
    return makeFilter(kSceneryBit, 0xffff);
}
// Items meet neither characters nor each other: they only rest on scenery.
b2Filter itemFilter() {
    return makeFilter(kItemBit, kSceneryBit);
}

void addScenery(b2World& world, b2Vec2 centre, b2Vec2 size) {
    addBox(world, {b2_staticBody, centre, size, false, sceneryFilter(), makeId(Kind::Scenery, 0)});
}

}  // namespace

b2Filter seatFilter() {
    // Seats answer to characters alone.
    return makeFilter(kSeatBit, kCharacterBit);
}
b2Filter characterFilter() {
    return makeFilter(kCharacterBit, kSceneryBit | kSeatBit | kCharacterBit);
}
b2Filter disabledFilter() {
    // With no category and no mask, a fixture collides with nothing until another filter is set.
    return makeFilter(0, 0);
}

b2Vec2 seatCentre(int seat) {
    // Seats sit one unit apart from x = -7.5 to 7.5, between walls whose inner faces are at -9 and
    // 9.
    return {-7.5f + static_cast<float>(seat), -1.0f};
}

ParkScene::ParkScene() {
    addScenery(world, {0.0f, -4.5f}, {18.0f, 1.0f});
    addScenery(world, {-9.5f, 0.0f}, {1.0f, 10.0f});
    addScenery(world, {9.5f, 0.0f}, {1.0f, 10.0f});

    for (int k = 0; k < kParkSeats; ++k) {
        b2Body* seat = addBox(world, {b2_staticBody,
                                      seatCentre(k),
                                      {0.9f, 0.3f},
                                      false,
                                      seatFilter(),
                                      makeId(Kind::Seat, k)});
        seats.push_back(seat->GetFixtureList());
    }
    for (int i = 0; i < kParkCharacters; ++i) {
        // Half the height of 1.68 below -3.16 is -4, the top of the floor, so characters start
        // standing on it without a drop.
        b2Vec2 centre{-8.5f + static_cast<float>(i), -3.16f};
        characters.push_back(addBox(world, {b2_dynamicBody,
                                            centre,
                                            {0.84f, 1.68f},
                                            true,
                                            characterFilter(),
                                            makeId(Kind::Character, i)}));
    }
    for (int j = 0; j < kParkItems; ++j) {
        float x = -8.75f + 0.5f * static_cast<float>(j);
        // Each item gets its own shelf: the shelf's top and the item's bottom are both at 1.85.
        addScenery(world, {x, 1.8f}, {0.4f, 0.1f});
        addBox(
            world,
            {b2_dynamicBody, {x, 2.0f}, {0.3f, 0.3f}, true, itemFilter(), makeId(Kind::Item, j)});
    }
}

}  // namespace plain
