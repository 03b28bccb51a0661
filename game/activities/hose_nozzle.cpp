#include "game/activities/hose_nozzle.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

struct HoseNozzle::Box {
    float top, bottom, right, left;
};

namespace {

constexpr std::array<const char*, HoseNozzle::kStains> kStainPaths = {
    "CAR/Mask/Stains/stain1", "CAR/Mask/Stains/stain2", "CAR/Mask/Stains/stain3",
    "CAR/Mask/Stains/stain4", "CAR/Mask/Stains/stain5"};
constexpr double kTestEvery = 0.5;
constexpr double kFadeStep = 0.05;
constexpr double kSwitchOffTime = 1;
constexpr float kStillSpeed = 0.1f;    // world units per second: slower is no move at all
constexpr float kFollowRate = 0.8f;    // of the remaining way per second
constexpr float kTinyStep = 0.00001f;  // shorter steps have no direction

Ref<GameObject> lookUp(const engine::Runtime& runtime, const char* path) {
    if (GameObject* found = runtime.findObject(path)) return *found;
    throw engine::MissingReference(std::string("no object \"") + path + "\"");
}

// Every occurrence of `entry` taken out, in one pass over the text as it was.
std::string without(const std::string& text, const std::string& entry) {
    std::string out;
    std::size_t from = 0;
    for (auto at = text.find(entry); at != std::string::npos; at = text.find(entry, from)) {
        out.append(text, from, at - from);
        from = at + entry.size();
    }
    return out.append(text, from);
}

Vec3 direction(Vec3 step) {
    const float length = step.length();
    return length > kTinyStep ? step * (1 / length) : Vec3{};
}

}  // namespace

void HoseNozzle::describe(engine::TypeBuilder<HoseNozzle>& t) {
    t.field("StartSegment", &HoseNozzle::StartSegment).field("EndSegment", &HoseNozzle::EndSegment);
    t.field("LeftToBeCleaned", &HoseNozzle::LeftToBeCleaned);
    t.field("spritesCompressor", &HoseNozzle::spritesCompressor);
    t.operation("Activate", &HoseNozzle::Activate).operation("Deactivate", &HoseNozzle::Deactivate);
    t.operation("TestClean", &HoseNozzle::TestClean);
    t.routine("HideStain", &HoseNozzle::HideStain);
    t.routine("DeactivateWaterHose", &HoseNozzle::DeactivateWaterHose);
}

GameObject& HoseNozzle::holder() const {
    engine::Transform* parent = transform().parent();
    if (!parent) throw engine::MissingReference("the nozzle has no parent to show and hide");
    return parent->gameObject();
}

void HoseNozzle::start() {
    LeftToBeCleaned.clear();
    if (!findObject(kStainPaths[0])) {  // a place without the car has no hose
        holder().setActive(false);
        return;
    }
    LeftToBeCleaned = "stain1,stain2,stain3,stain4,stain5,";
    if (auto* own = gameObject().findComponent<engine::Animator>()) anim = *own;
    destinationPos = transform().position();
    engine::Transform* splash = transform().find("splash2");
    if (!splash) throw engine::MissingReference("the nozzle has no child \"splash2\"");
    splash2 = splash->gameObject();
    for (int i = 0; i < kStains; ++i) stains[i] = lookUp(runtime(), kStainPaths[i]);
    buildHose();
    for (GameObject* tagged : runtime().findWithTag("T1"))
        if (auto* sprite = tagged->findComponent<engine::SpriteRenderer>())
            spritesCompressor.push_back(*sprite);
    SetVisible(false);
    park();
}

// Copies numbered on from the start segment, each `offset` from the one before and hung
// on it by both joints; the last five are bent a little more each towards the nozzle and
// kept within 3 degrees of their neighbour. Joints are made again once a copy has its final
// pose, so each holds the pose as built.
void HoseNozzle::buildHose() {
    GameObject* previous = &StartSegment.get();
    Ref<engine::Rigidbody2D> previousBody = previous->getComponent<engine::Rigidbody2D>();
    const int last = startSegmentNo + segmentCount;
    const auto c = static_cast<float>(segmentCount);
    for (int n = startSegmentNo + 1; n <= last; ++n) {
        GameObject& copy = runtime().instantiate(*previous);
        copy.transform().setParent(previous->transform().parent(), true);
        copy.setName("Seg" + std::to_string(n));
        auto& hinge = copy.getComponent<engine::HingeJoint2D>();
        hinge.setConnectedBody(previousBody);
        copy.transform().setPosition(previous->transform().position() + offset);
        auto& rope = copy.getComponent<engine::DistanceJoint2D>();
        rope.setConnectedBody(previousBody);
        auto& body = copy.getComponent<engine::Rigidbody2D>();
        const auto number = static_cast<float>(n);
        body.setMass(number < 0.1f * c ? 80.0f : number < 0.9f * c ? 20.0f : number);
        if (n > last - 5) {
            hinge.setUseLimits(false);
            copy.transform().setLocalRotation(static_cast<float>(15 * (last - n) - 75));
            hinge.setLimits(-3, 3);
            hinge.setUseLimits(true);
        }
        hinge.rebuild();
        rope.rebuild();
        previousBody = body;
        previous = &copy;
    }
    auto& end = EndSegment->getComponent<engine::HingeJoint2D>();
    end.setConnectedBody(previousBody);
    end.rebuild();
}

void HoseNozzle::park() {
    transform().setPosition({0, 0, 0});
    destinationPos = transform().position();
}

void HoseNozzle::SetVisible(bool visible) {
    for (const auto& sprite : spritesCompressor) sprite->setEnabled(visible);
}

void HoseNozzle::Activate() {
    stopRoutine("DeactivateWaterHose");
    bEnableDrag = true;
    holder().setActive(true);
    SetVisible(true);
}

void HoseNozzle::Deactivate() {
    if (holder().activeSelf()) startRoutine("DeactivateWaterHose");
}

void HoseNozzle::pointerDown(const engine::PointerEvent& e) {
    if (!bEnableDrag) return;
    invokeRepeating("TestClean", kTestEvery, kTestEvery);
    bDrag = true;
    const Vec3 m = engine::screenToWorld(runtime(), e.screen, 0);
    const Vec3 at = transform().position();
    diffPos = {at.x - m.x, at.y - m.y, 0};
    anim->setBool("clean", true);
}

// The destination is the finger plus where it took hold, kept over the car.
void HoseNozzle::follow(engine::Vec2 screen, const Box& box) {
    x = screen.x;
    y = screen.y;
    destinationPos = engine::screenToWorld(runtime(), {x, y}, 10) + diffPos;
    if (destinationPos.y > box.top)
        destinationPos.y = box.top;
    else if (destinationPos.y < box.bottom)
        destinationPos.y = box.bottom;
    if (destinationPos.x > box.right)
        destinationPos.x = box.right;
    else if (destinationPos.x < box.left)
        destinationPos.x = box.left;
}

void HoseNozzle::pointerHold(const engine::PointerEvent& e) {
    if (bEnableDrag && bDrag) follow(e.screen, {2.5f, -2, 8, -2.5f});
}

// Let go, the destination is kept a little lower than it may be held; the nozzle stops
// where it is, and the next press's first hold sets a new one under the finger.
void HoseNozzle::pointerUp(const engine::PointerEvent& e) {
    if (bEnableDrag && bDrag) follow(e.screen, {1.5f, -3, 8, -2.5f});
    bDrag = false;
    cancelInvoke("TestClean");
    anim->setBool("clean", false);
}

// Towards the destination at 0.8 of the way per second, between 5 and 20 units a second.
void HoseNozzle::frame() {
    if (!bDrag) return;
    const float dt = deltaTime();
    if (dt <= 0) return;
    const Vec3 p = transform().position();
    const float t = std::clamp(dt * kFollowRate, 0.0f, 1.0f);
    difVelocity = (destinationPos - p) * t;
    const float speed = difVelocity.length() / dt;
    if (speed <= kStillSpeed) return;
    if (speed > maxSpeed)
        difVelocity = direction(difVelocity) * (maxSpeed * dt);
    else if (speed < minSpeed)
        difVelocity = direction(difVelocity) * (minSpeed * dt);
    transform().setPosition(p + difVelocity);
}

// The first dirty stain within reach of the water starts fading; one per test.
void HoseNozzle::TestClean() {
    if (!bDrag) return;
    const Vec3 water = splash2->transform().position();
    for (int i = 0; i < kStains; ++i) {
        if (cleaned[i]) continue;
        GameObject& stain = stains[i].get();
        const Vec3 at = stain.transform().position();
        const engine::Vec2 gap{at.x - water.x, at.y - water.y};
        if (gap.length() >= distance) continue;
        cleaned[i] = true;
        startRoutine("HideStain", stain);
        return;
    }
}

engine::Routine HoseNozzle::HideStain(Ref<GameObject> stain) {
    LeftToBeCleaned = without(LeftToBeCleaned, stain->name() + ",");
    stain->getComponent<engine::Image>().setColor({1, 1, 1, 1});
    for (int i = 0; i <= 10; ++i) {
        co_await engine::wait(kFadeStep);
        stain->getComponent<engine::Image>().setColor({1, 1, 1, 1 - i / 10.0f});
    }
}

engine::Routine HoseNozzle::DeactivateWaterHose() {
    if (!anim.alive()) {
        if (auto* own = gameObject().findComponent<engine::Animator>()) anim = *own;
    } else {
        anim->setBool("clean", false);
    }
    bEnableDrag = false;
    SetVisible(false);
    park();
    co_await engine::wait(kSwitchOffTime);
    holder().setActive(false);
}

}  // namespace game
