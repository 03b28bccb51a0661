// Two runtimes side by side in one process, each with its own physics and event system and
// the same scene: nothing one of them does reaches the other. Their objects even get the
// same ids, so a reference, a find, a timed call, a contact or a press that went through
// anything shared would land in the wrong runtime.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/fixture.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace enginetest {
namespace {

// Writes down, in its own fields, what reaches it.
class Witness : public Described<Witness>, public ContactHandler {
public:
    static constexpr const char* kTypeName = "Witness";
    static void describe(TypeBuilder<Witness>& t) {
        t.field("buddy", &Witness::buddy);
        t.operation("Tap", &Witness::Tap).operation("Ring", &Witness::Ring);
    }
    Ref<GameObject> buddy;
    std::vector<std::string> contacts;
    int taps = 0;
    int rings = 0;

    void contactBegin(GameObject& other) override { contacts.push_back(other.name()); }
    void Tap() { ++taps; }
    void Ring() { ++rings; }
};

// One game: its systems made before its runtime, so they outlive the runtime's objects.
struct Side {
    PhysicsWorld physics;
    EventSystem events;
    Runtime runtime;
    BuiltScene built{runtime};

    Side() {
        runtime.addSystem(physics);
        runtime.addSystem(events);
    }

    // A floor, a ball `drop` units above it (a body that falls), and a button that taps the
    // ball; `extra` names one more object only this side has.
    void load(float drop, const std::string& extra) {
        ASSERT_TRUE(built.load([&] {
            GameObject& floor = built.object("Floor");
            floor.transform().setLocalPosition({0, -2, 0});
            floor.addComponent<BoxCollider2D>().setSize({10, 1});
            GameObject& ball = built.object("Ball");
            ball.transform().setLocalPosition({0, -1.5f + drop, 0});
            ball.addComponent<Rigidbody2D>();
            ball.addComponent<BoxCollider2D>().setSize({1, 1});
            ball.addComponent<Witness>().buddy = floor;
            GameObject& button = built.object("Button");
            button.transform().setLocalPosition({3, 2, 0});
            Image& image = button.addComponent<Image>();
            image.shape.w = image.shape.h = 1;
            button.addComponent<Button>().onClick = {{{ball.id(), -1}, "Tap"}};
            built.object(extra);
        }));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.frame(PhysicsWorld::kStep);
    }
    GameObject& find(const std::string& name) { return *runtime.findObject(name, true); }
    Witness& witness() { return find("Ball").getComponent<Witness>(); }
    void tap(const std::string& name) {
        const Vec2 at = *events.screenPoint(find(name));
        events.press(0, at);
        frames(1);
        events.release(0);
        frames(1);
    }
};

class TwoRuntimes : public ::testing::Test {
protected:
    TwoRuntimes() {
        // Only the left ball starts near enough to the floor to land on it.
        left.load(1, "Only left");
        right.load(100, "Only right");
    }

    Side left, right;
};

TEST_F(TwoRuntimes, SameIdsButEachReferenceResolvesInItsOwnRuntime) {
    GameObject& leftFloor = left.find("Floor");
    GameObject& rightFloor = right.find("Floor");
    ASSERT_EQ(leftFloor.id(), rightFloor.id()) << "the same scene makes the same ids";
    EXPECT_EQ(&left.witness().buddy.get(), &leftFloor);
    EXPECT_EQ(&right.witness().buddy.get(), &rightFloor);

    const Ref<GameObject> ref = leftFloor;
    EXPECT_FALSE(ref == Ref<GameObject>(rightFloor));
    left.runtime.destroy(leftFloor);
    EXPECT_EQ(ref.find(), nullptr);
    EXPECT_EQ(left.witness().buddy.find(), nullptr);
    EXPECT_EQ(right.witness().buddy.find(), &rightFloor);
    EXPECT_EQ(&leftFloor.runtime(), &left.runtime);
    EXPECT_EQ(&right.witness().runtime(), &right.runtime);
}

TEST_F(TwoRuntimes, AFindSeesOnlyItsOwnRuntimesObjects) {
    EXPECT_NE(left.runtime.findObject("Only left"), nullptr);
    EXPECT_EQ(left.runtime.findObject("Only right"), nullptr);
    EXPECT_EQ(left.witness().findObject("Only right"), nullptr);
    EXPECT_NE(right.witness().findObject("Only right"), nullptr);
    EXPECT_EQ(left.runtime.findObjectOfType<Witness>(), &left.witness());
    EXPECT_EQ(right.witness().findObjectOfType<Witness>(), &right.witness());
}

TEST_F(TwoRuntimes, TimeAndTimedCallsRunInTheirOwnRuntime) {
    left.witness().invoke("Ring", 0.5);
    right.frames(60);
    EXPECT_EQ(left.witness().rings, 0) << "the other runtime's frames run no call of this one";
    EXPECT_EQ(left.witness().gameTime(), 0);
    left.frames(60);
    EXPECT_EQ(left.witness().rings, 1);
    EXPECT_EQ(right.witness().rings, 0);
    EXPECT_NEAR(right.witness().gameTime(), 1, 1e-9);
    EXPECT_NEAR(left.witness().gameTime(), 1, 1e-9);
}

TEST_F(TwoRuntimes, AContactIsToldOnlyInItsOwnWorld) {
    left.frames(120);
    right.frames(120);
    EXPECT_EQ(left.witness().contacts, std::vector<std::string>{"Floor"});
    EXPECT_EQ(right.witness().contacts, std::vector<std::string>{});
    EXPECT_EQ(left.physics.stepCount(), right.physics.stepCount());
    EXPECT_EQ(left.runtime.system<PhysicsWorld>(), &left.physics);
    EXPECT_EQ(right.runtime.system<PhysicsWorld>(), &right.physics);
}

TEST_F(TwoRuntimes, APressReachesOnlyTheButtonOfItsOwnRuntime) {
    left.tap("Button");
    EXPECT_EQ(left.witness().taps, 1);
    EXPECT_EQ(right.witness().taps, 0);
    EXPECT_EQ(selectedObjectName(left.runtime), "Button");
    EXPECT_EQ(selectedObjectName(right.runtime), "");
    right.tap("Button");
    right.tap("Button");
    EXPECT_EQ(left.witness().taps, 1);
    EXPECT_EQ(right.witness().taps, 2);
}

}  // namespace
}  // namespace enginetest
