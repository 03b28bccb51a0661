#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"

namespace engine {

void registerUiTypes() {
    registerType<Button>();
}

}  // namespace engine
