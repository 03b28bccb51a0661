/*
 * As it wakes, destroys its object if another kept root has the same name, and otherwise keeps it
 * across loads.
 */
#include "engine/core/one_per_run.h"

#include "engine/core/runtime.h"

namespace engine {

void OnePerRun::onAwake() {
    GameObject& self = gameObject();
    for (const GameObject* kept : runtime().keptScene().roots()) {
        if (kept == &self || kept->name() != self.name()) continue;
        destroy(self);
        return;
    }
    keepAcrossLoads(self);
}

}  // namespace engine
