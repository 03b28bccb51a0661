#pragma once
// What the dress-up screen's scripts share: the names of the faces, numbered choices
// ("shirt1" .. "shirt18") and showing one element of a list of looks.

#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game::dress_up {

inline constexpr std::array<std::string_view, 5> kFaces{"normal", "smile", "shock", "angry", "sad"};

// The index "PREFIXn" chooses (n from 1 to `count`, written without leading zeros), or -1
// when the name is not one of them.
int numberedChoice(std::string_view selected, std::string_view prefix, int count);

// Element `chosen` of the first `count` shown, the others hidden, in index order; -1 shows
// none. A list shorter than `count` stops at its first missing element.
void showOne(const engine::RefList<engine::GameObject>& list, int count, int chosen);

}  // namespace game::dress_up
