#pragma once

#include <box2d/box2d.h>

#include <cstdint>

namespace plain {

struct BoxDef {
    b2BodyType type = b2_staticBody;
    b2Vec2 centre{0.0f, 0.0f};
    b2Vec2 size{1.0f, 1.0f};  // full width and height
    bool fixedRotation = false;
    b2Filter filter{};
    std::uintptr_t id = 0;
};

// A body with a single box fixture of density 1, the id in the fixture's user data.
b2Body* addBox(b2World& world, const BoxDef& def);

}  // namespace plain
