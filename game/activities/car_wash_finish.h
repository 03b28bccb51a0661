#pragma once
// The car wash's finish: once the hose has washed every stain off the car, the car's
// payoff cheers; should a stain ever be dirty again, the next wash cheers again. It only
// reads the hose's cleaned flags and never changes what the hose does.

#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "game/activities/hose_nozzle.h"
#include "game/activities/payoff.h"

namespace game {

class CarWashFinish : public engine::Described<CarWashFinish> {
public:
    static constexpr const char* kTypeName = "CarWashFinish";
    static void describe(engine::TypeBuilder<CarWashFinish>& t);

    engine::Ref<HoseNozzle> hose;
    engine::Ref<Payoff> payoff;

    void frame() override;
};

}  // namespace game
