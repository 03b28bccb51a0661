/*
 * Checks the physics world from the outside: how frame time turns into fixed steps, how content
 * sets component fields by name, that running frames allocate no memory, and that objects and
 * world may go in either order. Most tests use the shared fixture, whose world outlives its
 * runtime; the lifetime test builds its own pair so that it can drop the world first.
 */
#include <gtest/gtest.h>

#include "engine/core/counting_new.h"
#include "engine/core/type_info.h"
#include "engine/physics/physics_types.h"
#include "physics_fixture.h"

namespace physicstest {
namespace {

TEST_F(PhysicsTest, StepsInFixedSixtiethsAtMostFourAFrame) {
    struct Case {
        const char* what;
        std::vector<double> frames;
        std::uint64_t steps;
    };
    // Time is saved up and spent in whole steps. Half a second holds 30 steps, but only 4 run and
    // the rest is thrown away, so one more 1/60 frame gives 5 in all, not 8. Of two 1/120 frames,
    // the first runs nothing and the second completes a step. Sixty frames of 1/60 must give
    // exactly 60, so rounding in the sum may not lose or add one.
    const Case cases[] = {
        {"a headless frame", {1.0 / 60}, 1},
        {"a long frame", {1.0 / 30}, 2},
        {"a stall", {0.5}, 4},
        {"the stall's backlog is dropped", {0.5, 1.0 / 60}, 5},
        {"short frames add up", {1.0 / 120, 1.0 / 120}, 1},
        {"a second of headless frames", std::vector<double>(60, 1.0 / 60), 60},
    };
    for (const Case& c : cases) {
        // The cases share one world whose count keeps growing, so each is measured from its own
        // start.
        const std::uint64_t before = world.stepCount();
        for (double dt : c.frames) runtime.frame(dt);
        EXPECT_EQ(world.stepCount() - before, c.steps) << c.what;
        runtime.frame(0);  // nothing is left over between cases
    }
}

TEST_F(PhysicsTest, ContentFindsTheTypesByNameAndSetsTheirFields) {
    // The lookups by name below go through the registry, so the types have to be registered first.
    registerPhysicsTypes();
    struct Case {
        const char* type;
        const char* field;
        FieldValue value;
        std::function<bool(Component&)> took;
    };
    // The cast is unchecked, so use this only in cases whose type is Rigidbody2D.
    auto rb = [](Component& c) -> Rigidbody2D& { return static_cast<Rigidbody2D&>(c); };
    // Each value must have the kind the field reads: enums and flags travel as text, with flags
    // joined by |, and two-part vectors as a Vec3 with z 0. The two joint cases accept anything in
    // took, so for them only the read-back counts.
    const Case cases[] = {
        {"Rigidbody2D", "bodyType", std::string("kinematic"),
         [&](Component& c) { return rb(c).bodyType() == BodyType::Kinematic; }},
        {"Rigidbody2D", "constraints", std::string("freezeX|freezeRotation"),
         [&](Component& c) {
             return rb(c).constraints() == (Constraints::FreezeX | Constraints::FreezeRotation);
         }},
        {"Rigidbody2D", "gravityScale", 0.5f,
         [&](Component& c) { return rb(c).gravityScale() == 0.5f; }},
        {"Rigidbody2D", "mass", 3.0f, [&](Component& c) { return rb(c).mass() == 3; }},
        {"BoxCollider2D", "size", Vec3{2, 3, 0},
         [](Component& c) {
             return static_cast<BoxCollider2D&>(c).size() == Vec2{2, 3};
         }},
        {"HingeJoint2D", "upperAngle", 30.0f, [](Component&) { return true; }},
        {"DistanceJoint2D", "connectedAnchor", Vec3{1, 0, 0}, [](Component&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const TypeInfo* type = TypeRegistry::instance().find(c.type);
        ASSERT_NE(type, nullptr);
        const FieldInfo* field = type->field(c.field);
        ASSERT_NE(field, nullptr);
        auto component = type->create();
        // Setting goes through the field table, took then asks the component's typed getter, and
        // get must return the value in the form it was given. The component belongs to no object
        // or scene here, so its setters have to work without a body.
        field->set(*component, c.value);
        EXPECT_TRUE(c.took(*component));
        EXPECT_EQ(field->get(*component), c.value);
    }
}

// Stands in for Touches, whose growing lists of names and steps would themselves allocate.
class Counts : public Described<Counts>, public ContactHandler {
public:
    static constexpr const char* kTypeName = "Counts";
    int contacts = 0;
    void contactBegin(GameObject&) override { ++contacts; }
};

TEST_F(PhysicsTest, SteadyFramesAllocateNothing) {
    // Bodies with handlers that keep nothing, so the count is the engine's alone.
    auto counted = [&](const std::string& name, Vec2 at, Vec2 size, bool dynamic) -> GameObject& {
        GameObject& o = object(name, at);
        if (dynamic) o.addComponent<Rigidbody2D>();
        o.addComponent<BoxCollider2D>().setSize(size);
        o.addComponent<Counts>();
        return o;
    };
    load([&] {
        counted("floor", {0, 0}, {16, 1}, false);
        for (int i = 0; i < 6; ++i)
            counted("b" + std::to_string(i), {-6 + 2.0f * i, 3}, {1, 1}, true);
        counted("frozen", {6, 3}, {1, 1}, true)
            .getComponent<Rigidbody2D>()
            .setConstraints(Constraints::FreezeX);
        counted("hinged", {-7, 4}, {1, 0.2f}, true)
            .addComponent<HingeJoint2D>()
            .setAnchor({-0.5f, 0});
    });
    // Every half second one box is lifted and lands again: contacts keep beginning.
    auto lift = [&](int frame) {
        // Frame 90 lifts b3 (90 / 30 = 3), and frame 180 comes round to b0 again (6 % 6). The name
        // is built while allocations are counted, so it must stay short enough for the string's
        // inline buffer.
        if (frame % 30 == 0) transform("b" + std::to_string(frame / 30 % 6)).setPosition({0, 3, 0});
    };
    // An uncounted run with the same lifts as the counted one, so storage that grows on first use
    // has grown before counting starts.
    for (int f = 0; f < 240; ++f) {
        lift(f);
        steps(1);
    }
    allocations = 0;
    counting = true;
    for (int f = 0; f < 240; ++f) {
        lift(f);
        steps(1);
    }
    // Counting stops before the checks, since they may allocate for themselves.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(find("b0").getComponent<Counts>().contacts, 2) << "contacts went on meanwhile";
}

// Shutting down in either order: objects left behind by the world find no body to free,
// and the runtime steps no world that is gone.
TEST(PhysicsWorldLifetime, ObjectsMayOutliveTheWorld) {
    Runtime runtime;
    enginetest::LambdaScenes scenes;
    scenes.scenes["test"] = [](Runtime& rt, Scene& scene, std::vector<GameObject*>& made) {
        GameObject& o = rt.newObject("box", scene, nullptr);
        o.addComponent<Rigidbody2D>();
        o.addComponent<BoxCollider2D>();
        o.addComponent<HingeJoint2D>();
        made.push_back(&o);
    };
    runtime.setSceneSource(&scenes);
    // Made after the runtime and held by pointer, so it can be destroyed while the runtime and its
    // objects live on.
    auto world = std::make_unique<PhysicsWorld>();
    runtime.addSystem(*world);
    ASSERT_TRUE(runtime.loadNow("test"));
    runtime.frame(PhysicsWorld::kStep);
    world.reset();
    runtime.frame(PhysicsWorld::kStep);
    GameObject& box = *runtime.findObject("box");
    // Each of these calls would normally reach the body in the world. With the world gone they
    // must do no harm, including the destroy that would free the body.
    box.getComponent<Rigidbody2D>().setVelocity({1, 0});
    box.setActive(false);
    runtime.destroy(box);
}

}  // namespace
}  // namespace physicstest
