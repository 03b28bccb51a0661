#pragma once
// Two small activities of one script. Discs: "cd1".."cd4" dragged onto the "music stand"
// show there (`CD1`..`CD4`) and leave the shelf, the others go back to it; a button takes
// the disc out again. Baking: "flour" poured onto the "plate" makes a mixture, and the plate
// with its mixture pressed onto "shape1".."shape3" fills that shape. Every item goes home
// when it is let go; the item's own name says which rules are its. Each shape has a cheer
// of its own (`payoffs`), so the first filling of a shape cheers and a refill does not.

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/particles.h"
#include "game/activities/payoff.h"

namespace game {

class DiscsAndBaking : public engine::Described<DiscsAndBaking>,
                       public engine::DragHandler,
                       public engine::ContactHandler {
public:
    static constexpr const char* kTypeName = "DragItems";
    static void describe(engine::TypeBuilder<DiscsAndBaking>& t);

    engine::Ref<engine::GameObject> cd1, cd2, cd3, cd4;         // the discs on the shelf
    engine::Ref<engine::GameObject> CD1, CD2, CD3, CD4;         // a disc in the stand; one at most
    engine::Ref<engine::GameObject> mixture;                    // on the plate
    engine::Ref<engine::GameObject> shape1, shape2, shape3;     // the filled shapes
    engine::Ref<engine::GameObject> parent1, parent2, parent3;  // their holders
    engine::Ref<engine::ParticleSystem> flour;                  // the stream of flour
    engine::RefList<Payoff> payoffs;                            // optional, one per shape

    void drag(const engine::PointerEvent& e) override;
    void endDrag(const engine::PointerEvent& e) override;
    void contactBegin(engine::GameObject& other) override;
    void OnBtnCLick();

private:
    void discsHome();
    void placeDisc(int n);
    void fillShape(int k);
};

}  // namespace game
