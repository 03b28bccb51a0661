#pragma once
// How a character answers the child, in drawing and sound only: the faces under its
// "face" (one of "grin", "laugh", "chew", "sleepy", "wow" at a time, none at rest, and a
// "blink" now and then) and its "voice". It reads what already happens (a tap, the first
// lift, food eaten, a thing landing in a hand, the slot it sits in) and never moves the
// character nor touches a rule.

#include <array>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/render/drawn_hop.h"
#include "engine/ui/tap.h"

namespace game {

class Character;

class Reactions : public engine::Described<Reactions>,
                  public engine::PressHandler,
                  public engine::DragHandler {
public:
    static constexpr const char* kTypeName = "Reactions";
    static void describe(engine::TypeBuilder<Reactions>&) {}

    enum class Face { Rest, Grin, Laugh, Chew, Sleepy, Wow };
    static constexpr std::array<std::string_view, 6> kFaceNames{"",     "grin",   "laugh",
                                                                "chew", "sleepy", "wow"};

    void start() override;
    void frame() override;

    void pointerDown(const engine::PointerEvent& e) override;
    void pointerUp(const engine::PointerEvent& e) override;
    void beginDrag(const engine::PointerEvent& e) override;
    void drag(const engine::PointerEvent&) override {}

    void eaten();  // the face ate something (the Mouth beside the face says so)

    // What shows now: a passing reaction over the face of the slot the character is in.
    Face showing() const { return momentLeft_ > 0 ? moment_ : seatFace_; }

private:
    // How long a passing reaction shows, in seconds.
    static constexpr double kLaughFor = 0.8, kChewFor = 1.0, kWowFor = 0.8;

    void react(Face face, double seconds, std::string_view clip);
    void say(std::string_view clip);
    Face faceOfSlot(const engine::GameObject* slot) const;
    void show(Face face);
    void blink(double dt);

    Character* character_ = nullptr;
    engine::AudioSource* voice_ = nullptr;
    std::array<engine::GameObject*, 6> faces_{};
    engine::GameObject* blink_ = nullptr;
    // After a tap the figure and its faces hop once, 14 of its units high for 0.35 s.
    engine::DrawnHop hop_{14, 0.35};
    std::array<engine::Transform*, 2> hands_{};
    std::array<int, 2> held_{};
    const engine::Transform* slot_ = nullptr;
    Face seatFace_ = Face::Rest;
    Face moment_ = Face::Rest;
    Face shown_ = Face::Rest;
    double momentLeft_ = 0;
    double nextBlink_ = 3;
    double blinkLeft_ = 0;
    engine::TapGesture tap_;
    bool lifted_ = false;
};

// On the character's "face": tells the character's Reactions when food is eaten there, by
// the same test the food's own script makes.
class Mouth : public engine::Described<Mouth>, public engine::ContactHandler {
public:
    static constexpr const char* kTypeName = "Mouth";
    static void describe(engine::TypeBuilder<Mouth>&) {}

    void contactBegin(engine::GameObject& other) override;
};

}  // namespace game
