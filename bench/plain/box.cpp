/*
 * Builds a body with one box fixture; the shape may be a local because CreateFixture clones it.
 */
#include "plain/box.h"

namespace plain {

b2Body* addBox(b2World& world, const BoxDef& def) {
    b2BodyDef bodyDef;
    bodyDef.type = def.type;
    bodyDef.position = def.centre;
    bodyDef.fixedRotation = def.fixedRotation;
    b2Body* body = world.CreateBody(&bodyDef);

    b2PolygonShape shape;
    // SetAsBox takes half extents, so a full width of 1 becomes 0.5.
    shape.SetAsBox(0.5f * def.size.x, 0.5f * def.size.y);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &shape;
    fixtureDef.density = 1.0f;
    fixtureDef.filter = def.filter;
    fixtureDef.userData.pointer = def.id;
    body->CreateFixture(&fixtureDef);
    return body;
}

}  // namespace plain
