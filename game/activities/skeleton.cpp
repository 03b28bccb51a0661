#include "game/activities/skeleton.h"

namespace game {

void Skeleton::describe(engine::TypeBuilder<Skeleton>& t) {
    t.field("payoff", &Skeleton::payoff);
    t.rule({.name = "finish", .fields = {"payoff"}});
}

void Skeleton::start() {
    outlines_.clear();
    const engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
        if (const auto* outline = self.child(i).gameObject().findComponent<engine::Image>())
            outlines_.push_back(outline);
}

void Skeleton::frame() {
    // An empty field is the check's to name, not a line every frame.
    if (outlines_.empty() || !payoff.alive()) return;
    bool filled = true;
    for (const engine::Image* outline : outlines_) filled = filled && outline->enabled();
    payoff->reached(filled);
}

}  // namespace game
