#include "game/shell/lift_scene.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/animator.h"
#include "game/shell/selected_button.h"

namespace game {

struct LiftScene::Floor {
    const char* button;
    const char* operation;  // scheduled when the lift stands open
    const char* scene;      // loaded at once when it is closed
};

namespace {

constexpr double kClosingTime = 3;

// "next3" is the top floor's button: it rides like the others instead of leaving the
// fifth floor to an animation of the doors.
constexpr std::array<LiftScene::Floor, 5> kFloors = {{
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

void LiftScene::describe(engine::TypeBuilder<LiftScene>& t) {
    t.field("lift", &LiftScene::lift).field("item", &LiftScene::item);
    t.field("count", &LiftScene::count).range(0, 1000000);
    t.operation("OnBtnClick", &LiftScene::OnBtnClick);
    t.operation("SCENE1GETTRUE", &LiftScene::SCENE1GETTRUE);
    t.operation("SCENE2GETTRUE", &LiftScene::SCENE2GETTRUE);
    t.operation("SCENE3GETTRUE", &LiftScene::SCENE3GETTRUE);
    t.operation("SCENE4GETTRUE", &LiftScene::SCENE4GETTRUE);
    t.operation("SCENE5GETTRUE", &LiftScene::SCENE5GETTRUE);
}

void LiftScene::OnBtnClick() {
    if (pressed("lift inddor")) openOrClose();
    for (const Floor& floor : kFloors)
        if (pressed(floor.button)) ride(floor);
}

// Presses alternate: the first opens, the second closes. A count the scene editor left
// above 1 only grows, so the button does nothing.
void LiftScene::openOrClose() {
    const int before = count++;
    if (before == 0) open();
    if (count == 2) close();
}

void LiftScene::open() {
    animator(lift).play("lift");
    item->setActive(true);
}

void LiftScene::close() {
    animator(lift).play("lift1");
    item->setActive(false);
    count = 0;
}

// An open lift closes first and leaves when the doors are shut; a closed one leaves now.
void LiftScene::ride(const Floor& floor) {
    if (item->activeInHierarchy()) {
        animator(lift).play("lift1");
        invoke(floor.operation, kClosingTime);
    }
    if (!item->activeInHierarchy()) engine::loadScene(floor.scene);
}

void LiftScene::SCENE1GETTRUE() {
    engine::loadScene("Scene5");
}
void LiftScene::SCENE2GETTRUE() {
    engine::loadScene("Scene6");
}
void LiftScene::SCENE3GETTRUE() {
    engine::loadScene("Scene4");
}
void LiftScene::SCENE4GETTRUE() {
    engine::loadScene("Scene5");
}
void LiftScene::SCENE5GETTRUE() {
    engine::loadScene("5th Floor");
}

}  // namespace game
