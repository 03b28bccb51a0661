#pragma once
// A toy that squeaks when a child taps it: its sound, a puff of particles and a little hop
// of its pictures, in drawing only (no collider or touch area moves, so whatever else the
// toy takes part in goes on as before). Bound to a button's onClick as "Squeak".

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/drawn_hop.h"
#include "engine/render/particles.h"

namespace game {

class SqueakyToy : public engine::Described<SqueakyToy> {
public:
    static constexpr const char* kTypeName = "SqueakyToy";
    static void describe(engine::TypeBuilder<SqueakyToy>& t);

    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::ParticleSystem> puff;   // optional
    engine::RefList<engine::GameObject> looks;  // what hops, each with what it holds

    void start() override;
    void frame() override;
    void Squeak();

private:
    engine::DrawnHop hop_{12, 0.3};  // in the toy's own units, seconds
};

}  // namespace game
