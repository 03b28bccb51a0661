#pragma once
// The script of the dinosaur puzzle's draggable things: the twelve bones "puzzle1" to
// "puzzle12" that fill their outlines, the three pieces "lock1" to "lock3" that go onto the
// board "layer", the "round" piece that snaps into its socket "round1", the "board item"
// that goes onto its "stand", the "hammer" that cracks its target, and any object carrying
// the tag "Player" that may rest on a "collider". Which rules apply to an object follows
// from its name or tag; its fields say what its rules show and hide.

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

class DinoPuzzlePiece : public engine::Described<DinoPuzzlePiece>,
                        public engine::DragHandler,
                        public engine::ContactHandler {
public:
    static constexpr const char* kTypeName = "DinoScene";
    static void describe(engine::TypeBuilder<DinoPuzzlePiece>& t);

    engine::Ref<engine::GameObject> parent;   // where a released object lies
    engine::Ref<engine::GameObject> parent1;  // where a dragged object is carried
    engine::Ref<engine::GameObject> lock1, lock2, lock3;
    engine::Ref<engine::GameObject> layer;  // the board the lock pieces go on
    engine::Ref<engine::Rigidbody2D> rb;

    void drag(const engine::PointerEvent& e) override;
    void endDrag(const engine::PointerEvent& e) override;
    void contactBegin(engine::GameObject& other) override;

    // By timed calls: the board shows again, and the hammer's bang is over.
    void boardBack();
    void bangOver();

private:
    void ignore(engine::GameObject& other);
    void restOn(engine::GameObject& other);
    void placeLock(const engine::Ref<engine::GameObject>& placed);
    void snapIntoSocket(engine::GameObject& socket);
    void fillOutline(engine::GameObject& outline);
    void crack(engine::GameObject& target);
    void freeRotationOnly();
    engine::Rigidbody2D& ownBody() const;
};

}  // namespace game
