// The café as it ships, under a finger: a press on the middle of any of its things picks
// up that thing and no neighbour, and each thing takes the finger over a square of at
// least 64 screen pixels; a press on a machine's middle reaches that machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"
#include "engine/ui/hit_test.h"
#include "game/items/held_item.h"
#include "tests/game/activities/place_fixture.h"

namespace gametest {
namespace {

class CafeReach : public PlaceTest {
protected:
    CafeReach() {
        loadShipped("Cafe-scene");
        seconds(5.5);  // the loading panel has gone
    }
    // The thing a press at a screen point would drag, if any.
    GameObject* draggedAt(Vec2 screen) {
        const Vec3 world = screenToWorld(host().runtime(), screen, 100);
        return handlerUp<DragHandler>(topmostAt(host().runtime(), {world.x, world.y}));
    }
    // Whether the thing or one of its parts takes a press at a screen point, whatever
    // lies over it.
    static bool touches(const GameObject& thing, Vec2 screen) {
        const Vec3 world = screenToWorld(thing.runtime(), screen, 100);
        if (takesPointerAt(thing, {world.x, world.y})) return true;
        for (const Transform* part : thing.transform().children())
            if (part->gameObject().activeInHierarchy() && touches(part->gameObject(), screen))
                return true;
        return false;
    }
    static std::string nameOf(const GameObject* o) { return o ? o->name() : "nothing"; }
    std::vector<GameObject*> things() {
        std::vector<GameObject*> found;
        host().runtime().forEachObject([&](GameObject& o) {
            if (o.activeInHierarchy() && o.findComponent<game::HeldItem>()) found.push_back(&o);
        });
        return found;
    }
};

TEST_F(CafeReach, APressOnAThingsMiddlePicksUpThatThing) {
    const std::vector<GameObject*> all = things();
    ASSERT_GE(all.size(), 26u);
    for (GameObject* thing : all) {
        const Vec2 middle = screenPoint(thing->name());
        EXPECT_EQ(nameOf(draggedAt(middle)), thing->name())
            << "at " << middle.x << ", " << middle.y;
    }
}

// The machines too: a press on a button's middle reaches that button.
TEST_F(CafeReach, APressOnAButtonsMiddleReachesThatButton) {
    std::vector<GameObject*> buttons;
    host().runtime().forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.findComponent<Button>()) buttons.push_back(&o);
    });
    ASSERT_GE(buttons.size(), 7u);
    for (GameObject* button : buttons) {
        const Vec3 world = button->transform().position();
        EXPECT_EQ(nameOf(handlerUp<Button>(topmostAt(host().runtime(), {world.x, world.y}))),
                  button->name());
    }
}

// Measured through the thing's middle, pixel by pixel, across and down.
TEST_F(CafeReach, EveryThingTakesTheFingerOverA64PixelSquare) {
    constexpr int kReach = 80;
    for (GameObject* thing : things()) {
        const Vec2 middle = screenPoint(thing->name());
        int across = 0, down = 0;
        for (int d = -kReach; d <= kReach; ++d) {
            across += touches(*thing, {middle.x + float(d), middle.y});
            down += touches(*thing, {middle.x, middle.y + float(d)});
        }
        EXPECT_GE(down, 64) << thing->name();
        EXPECT_GE(across, 64) << thing->name();
    }
}

}  // namespace
}  // namespace gametest
