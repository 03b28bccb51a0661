/*
 * Simulates a chain hung between a fixed anchor and a moving nozzle, counting how often a segment
 * is stretched. The constructor lays the bodies out in a straight line and joins each to the one
 * before. Every frame then sets the nozzle's velocity, steps the world and measures the gaps, in
 * that order, so the count sees the positions that the step produced. The count adds up over the
 * whole run.
 */
#include "plain/hose.h"

#include <array>
#include <cmath>
#include <memory>

#include "plain/box.h"

namespace plain {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kSegments = 30;
// Pivots 26 to 30 are limited; the nozzle's own pivot is free.
constexpr int kFirstLimited = 26;
constexpr float kSpacing = 0.08f;
constexpr float kLimit = 3.0f * b2_pi / 180.0f;
constexpr float kAnchorX = -2.0f;

// Link 0 is the anchor, link n segment n, link 31 the nozzle.
b2Vec2 linkCentre(int n) {
    return {kAnchorX - kSpacing * static_cast<float>(n), 0.0f};
}

// Segments 1 and 2 weigh 80, 3 to 26 weigh 20, and 27 to 30 weigh their own number.
constexpr float segmentMass(int n) {
    if (n < 3) return 80.0f;
    if (n < 27) return 20.0f;
    return static_cast<float>(n);
}

b2Body* addBody(b2World& world, b2BodyType type, b2Vec2 at) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    return world.CreateBody(&def);
}

// Keeps the inertia the box gives for that mass.
void setMass(b2Body* body, float mass) {
    // At density 1 a 0.1 by 0.05 box has mass 0.005, so a mass of 80 multiplies its inertia by
    // 16000.
    b2MassData shape;
    body->GetFixtureList()->GetMassData(&shape);
    b2MassData data{mass, shape.center, shape.I * mass / shape.mass};
    body->SetMassData(&data);
}

void pin(b2World& world, b2Body* before, b2Body* body, bool limited) {
    b2RevoluteJointDef pivot;
    // Initialize takes the current relative angle as zero, so the limits count from the straight
    // layout.
    pivot.Initialize(before, body, body->GetPosition());
    pivot.collideConnected = false;
    pivot.enableLimit = limited;
    pivot.lowerAngle = -kLimit;
    pivot.upperAngle = kLimit;
    world.CreateJoint(&pivot);
}

void tie(b2World& world, b2Body* before, b2Body* body) {
    b2DistanceJointDef rod;
    // The rod's length is the distance at this moment, so the bodies must already be in place.
    rod.Initialize(before, body, before->GetPosition(), body->GetPosition());
    world.CreateJoint(&rod);
}

// The middle range joins the outer ones without a jump: 0.1 gives 1, 0.2 gives 2 and 0.3 gives 3.
float drawnScaleX(float d) {
    if (d > 0.3f) return 3.0f;
    if (d > 0.1f) return 10.0f * d;
    return 1.0f;
}

class Hose {
public:
    Hose() {
        links_[0] = addBody(world_, b2_staticBody, linkCentre(0));
        for (int n = 1; n <= kSegments; ++n) {
            b2Body* segment = addBox(world_, {b2_dynamicBody, linkCentre(n), {0.1f, 0.05f}});
            setMass(segment, segmentMass(n));
            pin(world_, links_[n - 1], segment, n >= kFirstLimited);
            tie(world_, links_[n - 1], segment);
            links_[n] = segment;
        }
        nozzle_ = addBody(world_, b2_kinematicBody, linkCentre(kSegments + 1));
        pin(world_, links_[kSegments], nozzle_, false);
    }

    void frame(int f) {
        moveNozzle(static_cast<float>(f) / 60.0f);
        world_.Step(kStep, 8, 3);
        scaleSegments();
    }

    int stretched() const { return stretched_; }

private:
    void moveNozzle(float t) {
        b2Vec2 target{-3.8f + 0.5f * std::cos(t), -0.4f + 0.4f * std::sin(2.0f * t)};
        // Distance times 60 covers the whole way in one step: 0.01 away needs a speed of 0.6.
        nozzle_->SetLinearVelocity((1.0f / kStep) * (target - nozzle_->GetPosition()));
    }

    void scaleSegments() {
        for (int n = 1; n <= kSegments; ++n) {
            float d = b2Distance(links_[n]->GetPosition(), links_[n - 1]->GetPosition());
            scaleX_[n - 1] = drawnScaleX(d);
            if (scaleX_[n - 1] > 1.0f) ++stretched_;
        }
    }

    b2World world_{{0.0f, -9.81f}};
    // The world owns the bodies; these pointers are valid as long as it is.
    std::array<b2Body*, kSegments + 1> links_{};  // the anchor, then the segments
    b2Body* nozzle_ = nullptr;
    std::array<float, kSegments> scaleX_{};
    int stretched_ = 0;
};

}  // namespace

int runHose(int frames) {
    auto hose = std::make_unique<Hose>();  // a b2World is too big to want on the stack
    for (int f = 0; f < frames; ++f) hose->frame(f);
    return hose->stretched();
}

}  // namespace plain
