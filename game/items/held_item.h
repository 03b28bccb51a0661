#pragma once
// The script of every small thing a finger can carry (food, a book, soap, bottles,
// stickers, puzzle pieces, the toys of the grid panel): it follows the finger, falls when
// let go, snaps into the hand spot "handcol1" to "handcol36" it lands on, and is used up
// on its own target, which answers with a picture, a burst and a sound.
//
// A hand is open (box collider on) while it holds nothing and taken (off) while it holds
// exactly one thing; every drag movement of any item reopens the empty ones.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles.h"

namespace game {

class HeldItem : public engine::Described<HeldItem>,
                 public engine::DragHandler,
                 public engine::ContactHandler {
public:
    static constexpr const char* kTypeName = "ItemInHand1";
    static void describe(engine::TypeBuilder<HeldItem>& t);

    // How many hand spots the rules visit, and where a used bottle comes back.
    static constexpr int kHands = 36;
    static constexpr engine::Vec3 kBottleHome{184.7f, -40, 0};

    // Bound in the scene editor, in this order.
    engine::RefList<engine::GameObject> hand;  // element i takes what touches "handcol<i+1>"
    engine::Ref<engine::GameObject> parent;    // the layer of free items
    engine::Ref<engine::GameObject> parent1;   // the layer of the dragged item, drawn on top
    engine::Ref<engine::GameObject> line;      // shown by most targets; never hidden here
    engine::Ref<engine::GameObject> fire;      // shown by the cooking rules
    engine::Ref<engine::GameObject> yellow, red, purple;  // the colours of the three bottles
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::AudioSource> take, eat, music;
    engine::RefList<engine::ParticleSystem> firework;  // 0: every rule; 1-6: "puzzle2"-"puzzle7"

    void beginDrag(const engine::PointerEvent& e) override;
    void drag(const engine::PointerEvent& e) override;
    void endDrag(const engine::PointerEvent& e) override;
    void contactBegin(engine::GameObject& other) override;  // item_contact_rules.cpp

    // Whether an object of this name is a hand spot, which holds what is let go on it.
    static bool handSpot(std::string_view name);

    // By timed calls: the cooking rules' fire goes out, a used bottle is back on the shelf.
    void putOutFire();
    void bottleBack();

    // What a target does once the item reaches it (item_contact_rules.cpp).
    enum class Answer {
        UsedUpWithLine,
        UsedUpWithFire,
        UsedUpQuietly,
        SoapOnPlate,
        Bottle,
        Puzzle
    };

private:
    // The contact rules' conditions and the fields they use, from the rule tables.
    static void describeContactRules(engine::TypeBuilder<HeldItem>& t);

    void ignore(engine::GameObject& other);
    void placeInHand(int element, bool book);
    void rest(engine::GameObject& on);
    void answer(Answer answer, engine::GameObject& target, int emitter,
                engine::Ref<engine::GameObject> HeldItem::*colour);
    void showOwnPicture(bool own);

    void hide();
    void freezeRotationOnly();
    engine::BoxCollider2D& ownCollider() const;
    engine::Rigidbody2D& ownBody() const;
    bool named(std::string_view name) const { return gameObject().name() == name; }
};

}  // namespace game
