#pragma once
// The skeleton of the dinosaur puzzle, on the object that holds the bones' outlines: once
// every outline under it shows its bone, the `payoff` cheers, and should one empty again
// it may cheer at the next finish. It only reads the outlines; the bones' own script fills
// them.

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/render/drawable.h"
#include "game/activities/payoff.h"

namespace game {

class SkeletonFinish : public engine::Described<SkeletonFinish> {
public:
    static constexpr const char* kTypeName = "Skeleton";
    static void describe(engine::TypeBuilder<SkeletonFinish>& t);

    engine::Ref<Payoff> payoff;

    void start() override;
    void frame() override;

private:
    std::vector<const engine::Image*> outlines_;  // components stay as long as their object
};

}  // namespace game
