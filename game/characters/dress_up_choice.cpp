/*
 * Turns a numbered button name into a list index and switches a list to that element.
 */
#include "game/characters/dress_up_choice.h"

#include <string>

namespace game::dress_up {

int numberedChoice(std::string_view selected, std::string_view prefix, int count) {
    // Whole names are compared, so "shirt12" never matches at n = 1.
    for (int n = 1; n <= count; ++n)
        if (selected == std::string(prefix) + std::to_string(n)) return n - 1;
    return -1;
}

void showOne(const engine::RefList<engine::GameObject>& list, int count, int chosen) {
    for (int i = 0; i < count; ++i) list[i]->setActive(i == chosen);
}

}  // namespace game::dress_up
