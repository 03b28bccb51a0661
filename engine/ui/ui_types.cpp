/*
 * Registers Button and DragTrigger, so call it before loading content that uses them.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/drag_trigger.h"

namespace engine {

void registerUiTypes() {
    registerType<Button>();
    registerType<DragTrigger>();
}

}  // namespace engine
