/*
 * Matches the script by the text of its type name, so the class itself is not needed here; the
 * first match in component order wins.
 */
#include "game/shell/character_drag_script.h"

#include "engine/core/errors.h"
#include "engine/core/type_info.h"

namespace game {

engine::Component& characterDragScript(const engine::GameObject& character) {
    for (const auto& component : character.components())
        if (component->type().name == "Character") return *component;
    throw engine::MissingReference(engine::missingComponentMessage(character, "Character"));
}

}  // namespace game
