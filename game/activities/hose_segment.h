#pragma once
// A segment of the water hose: stretched along its x axis by the gap to the body it hangs
// on, so the chain of segments looks like one hose however hard the nozzle pulls.

#include "engine/core/describe.h"
#include "engine/physics/joints.h"

namespace game {

class HoseSegment : public engine::Described<HoseSegment> {
public:
    static constexpr const char* kTypeName = "SegmentDistanceScale";

    engine::Ref<engine::HingeJoint2D> hj;  // the segment's own hinge joint

    void start() override;
    void frame() override;
};

}  // namespace game
