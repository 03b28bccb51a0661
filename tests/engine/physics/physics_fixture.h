#pragma once
// Physics scenes for tests: objects made with Runtime::newObject and woken as content
// wakes them, stepped on the real Box2D world, and a script that notes its contacts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/fixture.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/finders.h"
#include "tests/support/log_capture.h"

namespace physicstest {

using namespace engine;

// Notes whom its object touches, and at which step.
class Touches : public Described<Touches>, public ContactHandler {
public:
    static constexpr const char* kTypeName = "Touches";
    std::vector<std::string> others;
    std::vector<std::uint64_t> steps;
    std::function<void(GameObject&)> onContact;

    void contactBegin(GameObject& other) override {
        others.push_back(other.name());
        steps.push_back(runtime().system<PhysicsWorld>()->stepCount());
        if (onContact) onContact(other);
    }
};

using Names = std::vector<std::string>;

class PhysicsTest : public ::testing::Test {
protected:
    enum Kind { Static, Dynamic };

    PhysicsTest() { runtime.addSystem(world); }

    // Builds and loads a scene; `build` makes its objects with object() and box().
    void load(const std::function<void()>& build) { ASSERT_TRUE(built.load(build)); }
    GameObject& object(const std::string& name, Vec2 at, Transform* parent = nullptr) {
        GameObject& o = built.object(name, parent);
        o.transform().setLocalPosition({at.x, at.y, 0});
        return o;
    }
    // A box with a collider and a Touches; a dynamic one carries a body too.
    GameObject& box(const std::string& name, Vec2 at, Vec2 size, Kind kind,
                    Transform* parent = nullptr) {
        GameObject& o = object(name, at, parent);
        if (kind == Dynamic) o.addComponent<Rigidbody2D>();
        o.addComponent<BoxCollider2D>().setSize(size);
        o.addComponent<Touches>();
        return o;
    }

    GameObject& find(const std::string& path) { return testkit::requireObject(runtime, path); }
    Transform& transform(const std::string& path) { return find(path).transform(); }
    Touches& touches(const std::string& path) { return find(path).getComponent<Touches>(); }
    Rigidbody2D& body(const std::string& path) { return find(path).getComponent<Rigidbody2D>(); }
    BoxCollider2D& collider(const std::string& path) {
        return find(path).getComponent<BoxCollider2D>();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) runtime.frame(PhysicsWorld::kStep);
    }

    testkit::LogCapture log;
    PhysicsWorld world;  // made first, so it outlives the objects the runtime destroys
    Runtime runtime;
    enginetest::BuiltScene built{runtime};
};

}  // namespace physicstest
