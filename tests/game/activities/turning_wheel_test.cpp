/*
 * Builds a one-wheel scene, runs frames and compares rotations in degrees before and after. The
 * wheel should lose speed times elapsed time while its child stands gain the same amount locally,
 * so the two cancel in world space. An unbound stand ends that compensation for itself and the
 * stands after it, though the wheel still turns.
 */
#include "game/activities/turning_wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drag_room.h"

namespace activitytest {
namespace {

// A wheel with five stands at its rim, the last unbound when asked.
class Wheel : public DragRoom {
protected:
    void build(float speed, bool allStands = true) {
        json stands = json::array();
        json fields = {{"type", "RunningBg"}, {"RotationSpeed", speed}};
        for (int s = 1; s <= 5; ++s) {
            // The step is in radians, about 72 degrees, so stand 1 lands near (62, 190) and stand
            // 5 near (200, 0).
            const float a = static_cast<float>(s) * 1.2566f;
            stands.push_back(
                thing("stand" + std::to_string(s), {200 * std::cos(a), 200 * std::sin(a)}));
            // Only the reference to stand 3 is left out; the object is still created, so its
            // rotation can be read.
            if (allStands || s != 3)
                fields["stand" + std::to_string(s)] = "#stand" + std::to_string(s);
        }
        json wheel = thing("Wheel", {100, 50}, {fields});
        wheel["rotation"] = 10;
        wheel["children"] = stands;
        load(json::array({wheel}));
    }
    float rotation(const std::string& name) const { return at(name).localRotation(); }
};

struct Rate {
    float speed;
    double dt;   // the frame time
    int frames;  // so many of them
};

class Turning : public Wheel, public ::testing::WithParamInterface<Rate> {};

TEST_P(Turning, TurnsTheWheelAgainstTheClockAndTheStandsBackSoTheyKeepTheirWorldRotation) {
    const Rate& r = GetParam();
    build(r.speed);
    const float wheelBefore = rotation("Wheel");
    const float standBefore = rotation("stand2");
    const float worldBefore = at("stand2").rotation();
    for (int i = 0; i < r.frames; ++i) runtime.frame(r.dt);
    // A rate of -45 over 120 frames of 1/60 s gives -90, so the wheel's angle rises by 90.
    const float turned = static_cast<float>(r.speed * r.dt * r.frames);
    EXPECT_NEAR(rotation("Wheel"), wheelBefore - turned, 1e-2);
    for (int s = 1; s <= 5; ++s)
        EXPECT_NEAR(rotation("stand" + std::to_string(s)), standBefore + turned, 1e-2) << s;
    // The remainder folds whole turns away, so 359.99 and -0.01 count as the same angle.
    EXPECT_NEAR(std::remainder(at("stand2").rotation() - worldBefore, 360.0f), 0, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Wheel, Turning,
                         ::testing::Values(Rate{30, 1.0 / 60, 60}, Rate{30, 1.0 / 30, 30},
                                           Rate{-45, 1.0 / 60, 120}, Rate{0, 1.0 / 60, 60}));

TEST_F(Wheel, AnUnboundStandStopsTheTurnThere) {
    build(60, false);
    float before[6];
    before[0] = rotation("Wheel");
    for (int s = 1; s <= 5; ++s) before[s] = rotation("stand" + std::to_string(s));
    frames(30);
    EXPECT_NEAR(rotation("Wheel"), before[0] - 30, 1e-2);
    // Stands 1 and 2 come before the gap and turn; 3, 4 and 5 keep their angles.
    for (int s = 1; s <= 5; ++s)
        EXPECT_NEAR(rotation("stand" + std::to_string(s)), before[s] + (s < 3 ? 30 : 0), 1e-2) << s;
}

}  // namespace
}  // namespace activitytest
