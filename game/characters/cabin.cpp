#include "game/characters/cabin.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/character.h"

namespace game {

void Cabin::describe(engine::TypeBuilder<Cabin>& t) {
    t.field("seat", &Cabin::seat).range(-100000, 100000);
    t.field("riderScale", &Cabin::riderScale).range(0, 100);
}

engine::GameObject* Cabin::rider() const {
    for (engine::Transform* child : transform().children())
        if (child->gameObject().findComponent<Character>()) return &child->gameObject();
    return nullptr;
}

void Cabin::contactBegin(engine::GameObject& other) {
    // Only a free character, let go by the finger, and only into an empty cabin.
    const auto* character = other.findComponent<Character>();
    if (!character || other.tag() != "Player" || rider() || !character->Parent.alive() ||
        other.transform().parent() != &character->Parent->transform())
        return;
    engine::Transform& t = other.transform();
    t.setParent(&transform());
    t.setAsLastSibling();
    t.setLocalPosition(seat);
    t.setLocalScale({riderScale, riderScale, riderScale});
    t.setLocalRotation(0);
    if (auto* body = other.findComponent<engine::Rigidbody2D>())
        body->setConstraints(engine::Constraints::FreezeAll);
    if (auto* box = other.findComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    if (auto* box = gameObject().findComponent<engine::BoxCollider2D>()) box->setEnabled(false);
}

// A drag takes the rider back to its parent; the cabin opens again for the next one.
void Cabin::frame() {
    auto* box = gameObject().findComponent<engine::BoxCollider2D>();
    if (box && !box->enabled() && !rider()) box->setEnabled(true);
}

}  // namespace game
