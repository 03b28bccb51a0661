// hose: a chain of 30 jointed segments pulled around by a moving nozzle; each segment
// measures how far it hangs from the body before it.

#include <cmath>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"

namespace workloads {

using namespace engine;

// What the nozzle sums up at the end of a run.
struct HoseTally {
    int stretched = 0;  // segment frames drawn stretched
};

class HoseSegment : public Described<HoseSegment> {
public:
    static constexpr const char* kTypeName = "HoseSegment";
    static void describe(TypeBuilder<HoseSegment>& t) { t.field("hangsOn", &HoseSegment::hangsOn); }
    Ref<GameObject> hangsOn;
    float drawnScaleX = 1;  // the drawn stretch only; the collider keeps its size

    void onAwake() override { tally_ = &runtime().state<HoseTally>(); }
    void frame() override {
        const Vec3 d = transform().position() - hangsOn->transform().position();
        const float gap = std::sqrt(d.x * d.x + d.y * d.y);
        drawnScaleX = gap > 0.3f ? 3.0f : gap > 0.1f ? 10 * gap : 1.0f;
        if (gap > 0.1f) ++tally_->stretched;
    }

private:
    HoseTally* tally_ = nullptr;
};

class HoseNozzle : public Described<HoseNozzle> {
public:
    static constexpr const char* kTypeName = "HoseNozzle";
    static void describe(TypeBuilder<HoseNozzle>& t) {
        t.operation("Summary", &HoseNozzle::Summary);
    }

    void start() override { body_ = &gameObject().getComponent<Rigidbody2D>(); }
    // Moves by the velocity that reaches the frame's point within the next step.
    void frame() override {
        const double t = frame_++ / 60.0;
        const Vec3 target{static_cast<float>(-3.8 + 0.5 * std::cos(t)),
                          static_cast<float>(-0.4 + 0.4 * std::sin(2 * t)), 0};
        const Vec3 at = transform().position();
        body_->setVelocity({(target.x - at.x) * 60, (target.y - at.y) * 60});
    }
    void Summary() {
        logInfo("hose frames=" + std::to_string(frame_) +
                " stretched=" + std::to_string(runtime().state<HoseTally>().stretched));
    }

private:
    Rigidbody2D* body_ = nullptr;
    int frame_ = 0;
};

void registerHoseTypes() {
    registerType<HoseSegment>();
    registerType<HoseNozzle>();
}

}  // namespace workloads
