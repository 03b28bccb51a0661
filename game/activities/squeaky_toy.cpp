/*
 * Gathers the transforms of the toy's pictures at start, then answers each Squeak with particles,
 * a hop and a sound; the frame step carries the hop on.
 */
#include "game/activities/squeaky_toy.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace game {

void SqueakyToy::describe(engine::TypeBuilder<SqueakyToy>& t) {
    t.field("sound", &SqueakyToy::sound)
        .field("puff", &SqueakyToy::puff)
        .field("looks", &SqueakyToy::looks);
    t.operation("Squeak", &SqueakyToy::Squeak);
}

void SqueakyToy::start() {
    for (const auto& look : looks)
        if (look.alive()) hop_.gather(look->transform());
}

void SqueakyToy::Squeak() {
    if (puff.alive()) puff->play();
    hop_.start();
    sound->play();
}

void SqueakyToy::frame() {
    // The hop's size is in the toy's own units, hence the vertical world scale.
    hop_.advance(deltaTime(), transform().lossyScale().y);
}

}  // namespace game
