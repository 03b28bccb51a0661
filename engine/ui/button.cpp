#include "engine/ui/button.h"

#include "engine/core/runtime.h"

namespace engine {

void Button::click() {
    Runtime& rt = runtime();
    // By index: an operation may rebind the list it was called from.
    for (std::size_t i = 0; i < onClick.size(); ++i)
        rt.guard(*this, "click", [&] { rt.run(onClick[i]); });
}

}  // namespace engine
