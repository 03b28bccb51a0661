#pragma once
// The chosen character: the one piece of play state that outlives a scene load.

#include <string>

#include "engine/core/describe.h"

namespace game {

class StaticVariable : public engine::Described<StaticVariable> {
public:
    static constexpr const char* kTypeName = "StaticVariable";

    // The object name of the character that last settled in the lift; empty until one has.
    static inline std::string characterName;
};

}  // namespace game
