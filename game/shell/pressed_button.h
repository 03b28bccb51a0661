#pragma once
// The shell's button handlers branch on the name of the button the event system selected.

#include <string_view>

#include "engine/ui/event_system.h"

namespace game {

// Whether the selected button is named exactly `button`; never true with none selected.
inline bool pressed(const engine::Runtime& runtime, std::string_view button) {
    return engine::selectedObjectName(runtime) == button;
}

}  // namespace game
