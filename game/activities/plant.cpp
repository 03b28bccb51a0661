#include "game/activities/plant.h"

#include <array>
#include <string_view>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace game {

using engine::GameObject;
using Looks = engine::RefList<GameObject>;

namespace {

// The pointer is converted this far in front of the main camera.
constexpr float kPointerDepth = 100;
// A dragged item leans like a can that pours or a bag that sows.
constexpr float kDraggedTilt = 45;

// The vegetables in the garden's fixed order: apple, carrot, turnip, tomato, capsicum,
// brinjal. Seed bag "seed<v + 1>" holds vegetable v.
constexpr std::array<Looks Plant::*, 6> kYoung = {&Plant::apple,    &Plant::carrat,
                                                  &Plant::turnip,   &Plant::tomato,
                                                  &Plant::capsicum, &Plant::brinjle};
constexpr std::array<Looks Plant::*, 6> kGrown = {&Plant::apple1,    &Plant::carrat1,
                                                  &Plant::turnip1,   &Plant::tomato1,
                                                  &Plant::capsicum1, &Plant::brinjle1};
constexpr std::array<std::string_view, 6> kBags = {"seed1", "seed2", "seed3",
                                                   "seed4", "seed5", "seed6"};
// Patch p + 1. Every patch grows, the fourth one included.
constexpr std::array<std::string_view, 4> kPatches = {"mud1", "mud2", "mud3", "mud4"};

// In patch p, the look of vegetable `shown` and none of the others.
void showOnly(const Plant& plant, const std::array<Looks Plant::*, 6>& looks, int patch,
              int shown) {
    for (int v = 0; v < static_cast<int>(looks.size()); ++v)
        (plant.*looks[v])[patch]->setActive(v == shown);
}

}  // namespace

void Plant::describe(engine::TypeBuilder<Plant>& t) {
    t.field("apple", &Plant::apple).field("carrat", &Plant::carrat);
    t.field("turnip", &Plant::turnip).field("tomato", &Plant::tomato);
    t.field("capsicum", &Plant::capsicum).field("brinjle", &Plant::brinjle);
    t.field("apple1", &Plant::apple1).field("carrat1", &Plant::carrat1);
    t.field("turnip1", &Plant::turnip1).field("tomato1", &Plant::tomato1);
    t.field("capsicum1", &Plant::capsicum1).field("brinjle1", &Plant::brinjle1);
    t.field("seed", &Plant::seed).field("water", &Plant::water);
    t.field("payoff", &Plant::payoff);
}

void Plant::beginDrag(const engine::PointerEvent&) {
    water->play();
}

void Plant::drag(const engine::PointerEvent& e) {
    engine::Transform& self = transform();
    self.setPosition(engine::screenToWorld(e.screen, kPointerDepth));
    auto& body = gameObject().getComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::BodyType::Dynamic);
    self.setAsLastSibling();
    body.setGravityScale(0);
    self.setLocalRotation(kDraggedTilt);
    if (!seed->isEmitting()) seed->play();
}

void Plant::endDrag(const engine::PointerEvent&) {
    // Gravity back on: the item falls, upright again.
    gameObject().getComponent<engine::Rigidbody2D>().setGravityScale(1);
    transform().setLocalRotation(0);
    seed->stop();
    water->stop();
}

void Plant::contactBegin(GameObject& other) {
    const std::string& own = gameObject().name();
    const std::string& name = other.name();
    const std::string& tag = other.tag();
    const bool item = gameObject().tag() == "item";
    // A dragged item passes over the characters and the scenery.
    if (item && tag == "Finish") passThrough(other);
    if (item && tag == "Player") passThrough(other);
    if (item && tag == "Layer") passThrough(other);
    for (int p = 0; p < static_cast<int>(kPatches.size()); ++p)
        if (own == "waterpot" && name == kPatches[p]) growIn(p);
    for (int p = 0; p < static_cast<int>(kPatches.size()); ++p)
        for (int v = 0; v < static_cast<int>(kBags.size()); ++v)
            if (own == kBags[v] && name == kPatches[p]) plantIn(p, v);
}

void Plant::plantIn(int patch, int vegetable) {
    showOnly(*this, kYoung, patch, vegetable);
}

// Several young plants in one patch: the last in the fixed order decides.
void Plant::growIn(int patch) {
    for (int v = 0; v < static_cast<int>(kYoung.size()); ++v)
        if ((this->*kYoung[v])[patch]->activeInHierarchy()) showOnly(*this, kGrown, patch, v);
    checkGarden();
}

void Plant::checkGarden() {
    if (!payoff.alive()) return;
    bool full = true;
    for (int p = 0; p < static_cast<int>(kPatches.size()); ++p) full = full && grownIn(p);
    payoff->reached(full);
}

// A list too short for the patch has no grown look there: that patch cannot grow.
bool Plant::grownIn(int patch) const {
    for (const Looks Plant::*list : kGrown) {
        const Looks& looks = this->*list;
        if (patch >= looks.size()) continue;
        const GameObject* look = looks[patch].find();
        if (look && look->activeInHierarchy()) return true;
    }
    return false;
}

void Plant::passThrough(GameObject& other) {
    engine::ignoreCollision(other.getComponent<engine::BoxCollider2D>(),
                            gameObject().getComponent<engine::BoxCollider2D>());
}

}  // namespace game
