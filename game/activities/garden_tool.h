#pragma once
// The script of the garden's draggable things: the watering can "waterpot" and the seed
// bags "seed1" to "seed6". A bag dragged over one of the mud patches "mud1" to "mud4"
// plants its vegetable there (the young look); the can dragged over a patch grows the
// young plant standing in it (the grown look). One script serves all seven items, each
// bound to the same lists of looks: element p of a list stands in patch p + 1. Once every
// patch shows a grown look, the garden's `payoff` cheers.

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/particles.h"
#include "game/activities/payoff.h"

namespace game {

class GardenTool : public engine::Described<GardenTool>,
                   public engine::DragHandler,
                   public engine::ContactHandler {
public:
    static constexpr const char* kTypeName = "Plant";
    static void describe(engine::TypeBuilder<GardenTool>& t);

    // The young looks, in the garden's fixed order of vegetables.
    engine::RefList<engine::GameObject> apple, carrat, turnip, tomato, capsicum, brinjle;
    // The grown looks, in the same order.
    engine::RefList<engine::GameObject> apple1, carrat1, turnip1, tomato1, capsicum1, brinjle1;
    engine::Ref<engine::ParticleSystem> seed;  // emits while the item is dragged
    engine::Ref<engine::AudioSource> water;    // plays while the item is dragged
    engine::Ref<Payoff> payoff;                // optional: every patch has grown

    void beginDrag(const engine::PointerEvent& e) override;
    void drag(const engine::PointerEvent& e) override;
    void endDrag(const engine::PointerEvent& e) override;
    void contactBegin(engine::GameObject& other) override;

private:
    // The bag's vegetable, by its place in the fixed order, appears young in the patch.
    void plantIn(int patch, int vegetable);
    // The young plant of the patch appears grown.
    void growIn(int patch);
    // The payoff holds while every patch shows a grown look.
    void checkGarden();
    bool grownIn(int patch) const;
    void passThrough(engine::GameObject& other);
};

}  // namespace game
