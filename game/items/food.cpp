/*
 * Ties eating to the drag: each drag movement keeps the food's collider off, letting go turns it
 * on, and only then can a contact hide the food.
 */
#include "game/items/food.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawable.h"

namespace game {

void Food::drag(const engine::PointerEvent&) {
    gameObject().getComponent<engine::BoxCollider2D>().setEnabled(false);
}

void Food::endDrag(const engine::PointerEvent&) {
    gameObject().getComponent<engine::BoxCollider2D>().setEnabled(true);
}

void Food::contactBegin(engine::GameObject& other) {
    // The tag tested is the food's own; the name is the other body's.
    if (gameObject().tag() == "Player" && other.name() == "face") {
        gameObject().setActive(false);
        Sound->play();
    }
}

void Food::showPicture() {
    gameObject().getComponent<engine::Image>().setEnabled(true);
}

}  // namespace game
