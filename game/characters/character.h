#pragma once
// The script of every character ("Boy1" to "Boy7", "girl1" to "girl7", "baby1" to "baby4"):
// dragging it with a finger, the slots it leaves and takes, the contact rules that seat it,
// lay it in bed, put it on a ride or in the lift, and the grid panel's two buttons.
//
// A slot is a scene object whose children are the characters on it; its box collider is
// off while it holds exactly one. A free character is a child of `Parent`.

#include <array>
#include <optional>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "game/shell/lift_traveller.h"

namespace game {

class Character : public engine::Described<Character>,
                  public engine::DragHandler,
                  public engine::ContactHandler,
                  public LiftTraveller {
public:
    static constexpr const char* kTypeName = "Character";
    static void describe(engine::TypeBuilder<Character>& t);

    // Bound in the scene editor; the script writes only `count`.
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::GameObject> objec;
    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::GameObject> bedch1, bedch2;
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> blanket1, blanket2;
    engine::Ref<engine::GameObject> liftch;
    engine::Ref<engine::GameObject> jumper, jumperch;
    engine::Ref<engine::GameObject> car, horse, swing;
    engine::Ref<engine::GameObject> carch, horsech, swingch;
    engine::Ref<engine::GameObject> slidech1, slidech2, slidech3;
    engine::Ref<engine::GameObject> side1, side2;
    engine::Ref<engine::GameObject> UpAndDown;
    engine::RefList<engine::GameObject> chair;
    int count = 0;  // presses of "Button" since this character last closed the panel
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::AudioSource> horsesound, carsound, swingsound;
    engine::Ref<engine::AudioSource> CLICK;

    void drag(const engine::PointerEvent& e) override;
    void endDrag(const engine::PointerEvent& e) override;
    void contactBegin(engine::GameObject& other) override;
    // The arrival holds the dragging by switching this script off.
    void holdDragging(bool held) override { setEnabled(!held); }

    // The slot a character let go on an object of this name sits in, by the seat rules
    // of contactBegin; nullptr when no rule seats there.
    const engine::Ref<engine::GameObject>* seatFor(std::string_view touched) const;

    void OnbtnClick();

private:
    // How far the seesaw's beam leans to a single rider, in degrees.
    static constexpr float kSeesawTilt = 20;
    // The three slides' rides, and the timed calls that end a ride down each.
    static constexpr std::array<engine::Ref<engine::GameObject> Character::*, 3> kSlides = {
        &Character::slidech1, &Character::slidech2, &Character::slidech3};
    static constexpr std::array<const char*, 3> kSlideEnds = {
        "SlideCharacterFalse", "Slide2CharacterFalse", "Slide3CharacterFalse"};

    // The grid panel.
    void openGridPanel();
    void hideGridPanel();
    void closeGridPanel();

    // The slot sweep (slot_sweep.cpp).
    void sweepSlots();
    static bool reopen(const engine::Ref<engine::GameObject>& slot);
    void levelSeesaw(const engine::Ref<engine::GameObject>& otherSide, float tilt);

    // The contact patterns (contact_rules.cpp).
    bool seat(const engine::Ref<engine::GameObject>& slot, engine::Vec3 at,
              std::optional<float> rotation = std::nullopt);
    void joinLayer(engine::GameObject& layer);
    void passThrough(engine::GameObject& other);
    void slide(int slide, engine::Vec3 at, double seconds);
    void endSlide(int slide);  // by timed call

    // What the contact rules do once a slot has its one rider.
    void tiltSeesaw(float tilt, const engine::Ref<engine::GameObject>& otherSide);
    void useJumper(std::string_view state, bool withSound);
    static void startRide(const engine::Ref<engine::GameObject>& ride,
                          const engine::Ref<engine::AudioSource>& rideSound);
    void boardLift();
    void holdInFrame();
    void shrinkToSeat();

    void toParent();
    engine::BoxCollider2D& ownCollider() const;
    engine::Rigidbody2D& ownBody() const;
};

}  // namespace game
