#pragma once
// Turns its object steadily and five stands the other way at the same rate, so stands
// hanging on the turning object keep their world orientation as they travel round.

#include "engine/core/describe.h"

namespace game {

class TurningWheel : public engine::Described<TurningWheel> {
public:
    static constexpr const char* kTypeName = "RunningBg";
    static void describe(engine::TypeBuilder<TurningWheel>& t);

    float RotationSpeed = 0;  // degrees per second; the object turns clockwise
    engine::Ref<engine::GameObject> stand1, stand2, stand3, stand4, stand5;

    void frame() override;
};

}  // namespace game
