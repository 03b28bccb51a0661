#pragma once
// The nozzle of the car wash's water hose. At start it builds the hose as a chain of
// copies of its start segment, hides it and parks the nozzle at the origin. Held by a
// finger, the nozzle follows it smoothly and washes off the car's stains within reach of
// the water, checked twice a second. Two controls of the place switch the hose on and off.

#include <array>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/render/animator.h"
#include "engine/render/drawable.h"

namespace game {

class HoseNozzle : public engine::Described<HoseNozzle>, public engine::PressHandler {
public:
    static constexpr const char* kTypeName = "WaterGun";
    static void describe(engine::TypeBuilder<HoseNozzle>& t);

    // Bound in the scene.
    engine::Ref<engine::GameObject> StartSegment;  // the pattern of every copy
    engine::Ref<engine::GameObject> EndSegment;    // its hinge joins the last copy
    std::string LeftToBeCleaned;                   // "stain1,stain2,...," still dirty
    engine::RefList<engine::SpriteRenderer> spritesCompressor;

    int startSegmentNo = 3;
    int segmentCount = 30;
    engine::Vec3 offset{-0.08f, 0, 0};
    bool bEnableDrag = true;
    bool bDrag = false;
    engine::Ref<engine::Animator> anim;
    float x = 0, y = 0;
    engine::Vec3 diffPos{};
    engine::Ref<engine::GameObject> splash2;
    // Stain i + 1 of the car: whether it has been washed off (`bStain1` to `bStain5`), and
    // the stain (`Stain1` to `Stain5`), found at start.
    static constexpr int kStains = 5;
    std::array<bool, kStains> cleaned{};
    std::array<engine::Ref<engine::GameObject>, kStains> stains;
    float distance = 0.5f;
    engine::Vec3 destinationPos{};
    engine::Vec3 difVelocity{};
    float maxSpeed = 20;
    float minSpeed = 5;

    void start() override;
    void frame() override;
    void pointerDown(const engine::PointerEvent& e) override;
    void pointerHold(const engine::PointerEvent& e) override;
    void pointerUp(const engine::PointerEvent& e) override;

    void Activate();
    void Deactivate();
    void SetVisible(bool visible);
    void TestClean();
    engine::Routine HideStain(engine::Ref<engine::GameObject> stain);
    engine::Routine DeactivateWaterHose();

private:
    struct Box;                          // the destination's limits
    engine::GameObject& holder() const;  // the nozzle's parent, shown while the hose is on
    void buildHose();
    void follow(engine::Vec2 screen, const Box& box);
    void park();
};

}  // namespace game
