/*
 * Brings a hidden fitting back: Leave, run once the picture is already off, schedules Back, which
 * shows everything again.
 */
#include "game/fittings/come_back.h"

namespace game {

void ComeBack::describe(engine::TypeBuilder<ComeBack>& t) {
    t.field("image", &ComeBack::image).field("hidden", &ComeBack::hidden);
    t.field("show", &ComeBack::show).field("state", &ComeBack::state);
    t.field("after", &ComeBack::after).range(0, 3600);
    t.operation("Leave", &ComeBack::Leave).operation("Back", &ComeBack::Back);
}

void ComeBack::Leave() {
    if (image->enabled()) return;  // the row did not take it away
    if (show.alive()) show->play(state);
    // Another press during the wait starts it afresh, so a single Back stays pending.
    cancelInvoke("Back");
    invoke("Back", after);
}

void ComeBack::Back() {
    image->setEnabled(true);
    for (const auto& object : hidden) object->setActive(true);
}

}  // namespace game
