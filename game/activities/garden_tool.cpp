#include "game/activities/garden_tool.h"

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
constexpr std::array<Looks GardenTool::*, 6> kYoung = {&GardenTool::apple,    &GardenTool::carrat,
                                                       &GardenTool::turnip,   &GardenTool::tomato,
                                                       &GardenTool::capsicum, &GardenTool::brinjle};
constexpr std::array<Looks GardenTool::*, 6> kGrown = {
    &GardenTool::apple1,  &GardenTool::carrat1,   &GardenTool::turnip1,
    &GardenTool::tomato1, &GardenTool::capsicum1, &GardenTool::brinjle1};
constexpr std::array<std::string_view, 6> kBags = {"seed1", "seed2", "seed3",
                                                   "seed4", "seed5", "seed6"};
// Patch p + 1. Every patch grows, the fourth one included.
constexpr std::array<std::string_view, 4> kPatches = {"mud1", "mud2", "mud3", "mud4"};

// In patch p, the look of vegetable `shown` and none of the others.
void showOnly(const GardenTool& plant, const std::array<Looks GardenTool::*, 6>& looks, int patch,
              int shown) {
    for (int v = 0; v < static_cast<int>(looks.size()); ++v)
        (plant.*looks[v])[patch]->setActive(v == shown);
}

}  // namespace

void GardenTool::describe(engine::TypeBuilder<GardenTool>& t) {
    t.field("apple", &GardenTool::apple).field("carrat", &GardenTool::carrat);
    t.field("turnip", &GardenTool::turnip).field("tomato", &GardenTool::tomato);
    t.field("capsicum", &GardenTool::capsicum).field("brinjle", &GardenTool::brinjle);
    t.field("apple1", &GardenTool::apple1).field("carrat1", &GardenTool::carrat1);
    t.field("turnip1", &GardenTool::turnip1).field("tomato1", &GardenTool::tomato1);
    t.field("capsicum1", &GardenTool::capsicum1).field("brinjle1", &GardenTool::brinjle1);
    t.field("seed", &GardenTool::seed).field("water", &GardenTool::water);
    t.field("payoff", &GardenTool::payoff);
}

void GardenTool::beginDrag(const engine::PointerEvent&) {
    water->play();
}

void GardenTool::drag(const engine::PointerEvent& e) {
    engine::Transform& self = transform();
    self.setPosition(engine::screenToWorld(runtime(), e.screen, kPointerDepth));
    auto& body = gameObject().getComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::BodyType::Dynamic);
    self.setAsLastSibling();
    body.setGravityScale(0);
    self.setLocalRotation(kDraggedTilt);
    if (!seed->isEmitting()) seed->play();
}

void GardenTool::endDrag(const engine::PointerEvent&) {
    // Gravity back on: the item falls, upright again.
    gameObject().getComponent<engine::Rigidbody2D>().setGravityScale(1);
    transform().setLocalRotation(0);
    seed->stop();
    water->stop();
}

void GardenTool::contactBegin(GameObject& other) {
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

void GardenTool::plantIn(int patch, int vegetable) {
    showOnly(*this, kYoung, patch, vegetable);
}

// Several young plants in one patch: the last in the fixed order decides.
void GardenTool::growIn(int patch) {
    for (int v = 0; v < static_cast<int>(kYoung.size()); ++v)
        if ((this->*kYoung[v])[patch]->activeInHierarchy()) showOnly(*this, kGrown, patch, v);
    checkGarden();
}

void GardenTool::checkGarden() {
    if (!payoff.alive()) return;
    bool full = true;
    for (int p = 0; p < static_cast<int>(kPatches.size()); ++p) full = full && grownIn(p);
    payoff->reached(full);
}

// A list too short for the patch has no grown look there: that patch cannot grow.
bool GardenTool::grownIn(int patch) const {
    for (const Looks GardenTool::*list : kGrown) {
        const Looks& looks = this->*list;
        if (patch >= looks.size()) continue;
        const GameObject* look = looks[patch].find();
        if (look && look->activeInHierarchy()) return true;
    }
    return false;
}

void GardenTool::passThrough(GameObject& other) {
    engine::ignoreCollision(other.getComponent<engine::BoxCollider2D>(),
                            gameObject().getComponent<engine::BoxCollider2D>());
}

}  // namespace game
