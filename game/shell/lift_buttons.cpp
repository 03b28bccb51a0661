#include "game/shell/lift_buttons.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/animator.h"
#include "game/shell/pressed_button.h"

namespace game {

struct LiftButtons::Floor {
    const char* button;
    const char* operation;  // scheduled when the lift stands open
    const char* scene;      // loaded at once when it is closed, or by the operation
};

namespace {

constexpr double kClosingTime = 3;

// "next3" is the top floor's button: it rides like the others instead of leaving the
// fifth floor to an animation of the doors.
constexpr std::array<LiftButtons::Floor, 5> kFloors = {{
    {"next1", "SCENE1GETTRUE", "Scene5"},
    {"next2", "SCENE2GETTRUE", "Scene6"},
    {"pre1", "SCENE3GETTRUE", "Scene4"},
    {"pre2", "SCENE4GETTRUE", "Scene5"},
    {"next3", "SCENE5GETTRUE", "5th Floor"},
}};

engine::Animator& animator(const engine::Ref<engine::GameObject>& lift) {
    return lift->getComponent<engine::Animator>();
}

}  // namespace

void LiftButtons::describe(engine::TypeBuilder<LiftButtons>& t) {
    t.field("lift", &LiftButtons::lift).field("item", &LiftButtons::item);
    t.field("count", &LiftButtons::count).range(0, 1000000);
    t.operation("OnBtnClick", &LiftButtons::OnBtnClick);
    for (int floor = 0; floor < static_cast<int>(kFloors.size()); ++floor)
        t.operation(kFloors[floor].operation, &LiftButtons::leaveFor, floor);
}

void LiftButtons::OnBtnClick() {
    if (pressed(runtime(), "lift inddor")) openOrClose();
    for (const Floor& floor : kFloors)
        if (pressed(runtime(), floor.button)) ride(floor);
}

// Presses alternate: the first opens, the second closes. A count the scene editor left
// above 1 only grows, so the button does nothing.
void LiftButtons::openOrClose() {
    const int before = count++;
    if (before == 0) open();
    if (count == 2) close();
}

void LiftButtons::open() {
    animator(lift).play("lift");
    item->setActive(true);
}

void LiftButtons::close() {
    animator(lift).play("lift1");
    item->setActive(false);
    count = 0;
}

// An open lift closes first and leaves when the doors are shut; a closed one leaves now.
void LiftButtons::ride(const Floor& floor) {
    if (item->activeInHierarchy()) {
        animator(lift).play("lift1");
        invoke(floor.operation, kClosingTime);
    }
    if (!item->activeInHierarchy()) loadScene(floor.scene);
}

void LiftButtons::leaveFor(int floor) {
    loadScene(kFloors[floor].scene);
}

}  // namespace game
