#pragma once
// A cabin that takes one free character dropped on it as its child and keeps it, drawn in
// front of the cabin's pictures and turning with the cabin: a cabin kept upright on a
// turning wheel keeps its rider upright. Its box collider is off while it has a rider and
// on again once the rider has been dragged away.

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/math.h"

namespace game {

class Cabin : public engine::Described<Cabin>, public engine::ContactHandler {
public:
    static constexpr const char* kTypeName = "Cabin";
    static void describe(engine::TypeBuilder<Cabin>& t);

    engine::Vec3 seat{};  // where the rider sits, in the cabin's units
    float riderScale = 0.6f;

    void contactBegin(engine::GameObject& other) override;
    void frame() override;

    // The character in the cabin, or nullptr.
    engine::GameObject* rider() const;
};

}  // namespace game
