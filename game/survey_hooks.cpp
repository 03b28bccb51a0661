#include "game/survey_hooks.h"

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/tools/survey/survey_hooks.h"
#include "game/ads/loading_panel.h"
#include "game/characters/cabin.h"
#include "game/characters/character.h"
#include "game/fittings/fittings.h"
#include "game/items/held_item.h"

namespace game {

namespace {

using engine::GameObject;

// Settled once no loading panel shows.
bool ready(const engine::Runtime& runtime) {
    bool covered = false;
    runtime.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (const auto* panel = o.findComponent<LoadingPanel>())
            if (panel->loadingPanel.alive() && panel->loadingPanel->activeInHierarchy())
                covered = true;
    });
    return !covered;
}

bool isCharacter(const GameObject& o) {
    return o.findComponent<Character>() != nullptr;
}

// A free character is a child of its `Parent`.
bool isFree(const GameObject& o) {
    const auto* c = o.findComponent<Character>();
    return c && c->Parent.alive() && o.transform().parent() == &c->Parent->transform();
}

// Every object a seat rule reads, with the slot its rule seats in: the characters of a
// place all bind the same slots, so the first character's bindings stand for all. A cabin
// is a slot that seats in itself.
std::vector<engine::SurveySlot> slots(const engine::Runtime& runtime) {
    const Character* rules = nullptr;
    runtime.forEachObject([&](GameObject& o) {
        if (!rules) rules = o.findComponent<Character>();
    });
    std::vector<engine::SurveySlot> found;
    if (!rules) return found;
    runtime.forEachObject([&](GameObject& o) {
        if (!o.findComponent<engine::BoxCollider2D>()) return;
        if (o.findComponent<Cabin>()) {
            found.push_back({&o, &o});
            return;
        }
        const engine::Ref<GameObject>* seat = rules->seatFor(o.name());
        if (seat && seat->alive()) found.push_back({&o, &seat->get()});
    });
    return found;
}

// Carried into a hand: what the hand rules take (a thing tagged like the characters, and
// the book).
bool isItem(const GameObject& o) {
    return o.findComponent<HeldItem>() && (o.tag() == "Player" || o.name() == "book");
}

void openHands(const engine::Transform& t, std::vector<GameObject*>& out) {
    for (engine::Transform* child : t.children()) {
        GameObject& spot = child->gameObject();
        const auto* box = spot.findComponent<engine::BoxCollider2D>();
        if (HeldItem::handSpot(spot.name()) && box && box->isActiveAndEnabled() &&
            spot.transform().childCount() == 0)
            out.push_back(&spot);
        openHands(*child, out);
    }
}

std::vector<GameObject*> hands(const GameObject& character) {
    std::vector<GameObject*> open;
    openHands(character.transform(), open);
    return open;
}

double answerDelay(const GameObject& button) {
    return Fittings::answerDelay(button.name());
}

}  // namespace

void registerSurveyHooks() {
    engine::setSurveyHooks({.ready = ready,
                            .isCharacter = isCharacter,
                            .isFree = isFree,
                            .slots = slots,
                            .isItem = isItem,
                            .hands = hands,
                            .answerDelay = answerDelay});
}

}  // namespace game
