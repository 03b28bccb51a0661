#include "game/activities/skeleton_finish.h"

namespace game {

void SkeletonFinish::describe(engine::TypeBuilder<SkeletonFinish>& t) {
    t.field("payoff", &SkeletonFinish::payoff);
    t.rule({.name = "finish", .fields = {"payoff"}});
}

void SkeletonFinish::start() {
    outlines_.clear();
    const engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
        if (const auto* outline = self.child(i).gameObject().findComponent<engine::Image>())
            outlines_.push_back(outline);
}

void SkeletonFinish::frame() {
    // An empty field is the check's to name, not a line every frame.
    if (outlines_.empty() || !payoff.alive()) return;
    bool filled = true;
    for (const engine::Image* outline : outlines_) filled = filled && outline->enabled();
    payoff->reached(filled);
}

}  // namespace game
