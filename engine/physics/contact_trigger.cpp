/*
 * Filters contacts by tag, then runs the bound calls, each under its own guard.
 */
#include "engine/physics/contact_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

void ContactTrigger::contactBegin(GameObject& other) {
    if (!tag.empty() && other.tag() != tag) return;
    Runtime& rt = runtime();
    // Size is read each round: calls added meanwhile run too.
    for (std::size_t i = 0; i < onContact.size(); ++i)
        rt.guard(*this, "contact", [&] { rt.run(onContact[i]); });
}

}  // namespace engine
