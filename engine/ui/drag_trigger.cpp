/*
 * Runs a drag's bound calls by index, since a call may change the list.
 */
#include "engine/ui/drag_trigger.h"

#include "engine/core/runtime.h"

namespace engine {

void DragTrigger::runAll(const std::vector<Call>& calls) {
    Runtime& rt = runtime();
    for (std::size_t i = 0; i < calls.size(); ++i)
        rt.guard(*this, "drag", [&] { rt.run(calls[i]); });
}

}  // namespace engine
