/*
 * Chooses and shows a character's face, and plays its voice, in answer to events and to where it
 * sits. start() looks up the child objects once and keeps plain pointers to them; frame() then
 * watches the parent slot and the hands, counts down the passing reaction and updates face, blink
 * and hop in that order. Taps, food and newly held things go through react(), whose face covers
 * the slot's face until its time runs out. Mouth sits on the face object and passes eaten food up
 * to the Reactions on its parent.
 */
#include "game/characters/reactions.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/drawable.h"
#include "game/characters/cabin.h"
#include "game/characters/character.h"
#include "game/items/food.h"

namespace game {

using engine::GameObject;
using engine::Transform;

namespace {

// The voices sit under the music (0.4), a baby highest, then girls, then boys.
constexpr float kVoiceVolume = 0.3f;
constexpr float kBabyPitch = 1.4f, kGirlPitch = 1.15f, kBoyPitch = 0.9f;
// Characters of one kind differ a little by their number.
constexpr float kPitchPerNumber = 0.025f;
constexpr double kBlinkFor = 0.12;

// Looks at direct children only and returns the first match, or null.
GameObject* childNamed(const Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (parent.child(i).gameObject().name() == name) return &parent.child(i).gameObject();
    return nullptr;
}

float pitchOf(std::string_view name) {
    const float base = name.starts_with("baby")   ? kBabyPitch
                       : name.starts_with("girl") ? kGirlPitch
                                                  : kBoyPitch;
    // Only the last character counts, and a non-digit adds nothing. "girl7" gives 7 % 4 = 3, so
    // 1.15 + 3 * 0.025 = 1.225.
    const int number = name.empty() ? 0 : name.back() - '0';
    return base + (number >= 0 && number <= 9 ? number % 4 : 0) * kPitchPerNumber;
}

// Lids take the skin of the figure they close.
void paintLids(const Transform& under, engine::Color skin) {
    for (int i = 0; i < under.childCount(); ++i) {
        const Transform& child = under.child(i);
        // Matching lids are repainted at any depth. The shape is copied so that only its fill
        // changes.
        if (child.gameObject().name() == "lid")
            if (auto* image = child.gameObject().findComponent<engine::Image>()) {
                engine::ShapeDef shape = image->shape;
                shape.fill = skin;
                image->setShape(std::move(shape));
            }
        paintLids(child, skin);
    }
}

// A null slot never matches, so an unset reference is not taken for a character without a parent.
bool holds(const engine::Ref<GameObject>& ref, const GameObject* slot) {
    return slot && ref.find() == slot;
}

}  // namespace

void Reactions::start() {
    const Transform& self = transform();
    character_ = gameObject().findComponent<Character>();
    if (GameObject* voice = childNamed(self, "voice")) {
        voice_ = voice->findComponent<engine::AudioSource>();
        if (voice_) {
            voice_->setVolume(kVoiceVolume);
            voice_->setPitch(pitchOf(gameObject().name()));
        }
    }
    if (GameObject* face = childNamed(self, "face")) {
        // Index 0 is Face::Rest, which has no object; the other indices equal the enum values. A
        // face that is not found stays null and is skipped later.
        for (std::size_t i = 1; i < kFaceNames.size(); ++i)
            faces_[i] = childNamed(face->transform(), kFaceNames[i]);
        blink_ = childNamed(face->transform(), "blink");
        if (const auto* figure = gameObject().findComponent<engine::Image>();
            figure && figure->shape.kind == engine::ShapeKind::Figure)
            paintLids(face->transform(), figure->shape.palette.skin);
        hop_.gather(face->transform());
    }
    if (auto* figure = gameObject().findComponent<engine::Image>()) hop_.add(*figure);
    std::size_t hands = 0;
    // The first two matching children are the hands. Their starting counts are stored so that
    // things already held cause no reaction.
    for (int i = 0; i < self.childCount() && hands < hands_.size(); ++i)
        if (self.child(i).gameObject().name().starts_with("handcol")) {
            hands_[hands] = &self.child(i);
            held_[hands++] = self.child(i).childCount();
        }
    // Characters blink out of step with each other.
    nextBlink_ = 2 + static_cast<double>(pitchOf(gameObject().name()) * 7 -
                                         std::floor(pitchOf(gameObject().name()) * 7)) *
                         3;
    // Hides any face that is active at the start.
    show(Face::Rest);
}

void Reactions::frame() {
    const double dt = deltaTime();
    // The slot's face is worked out again only when the parent changes.
    if (const Transform* slot = transform().parent(); slot != slot_) {
        slot_ = slot;
        seatFace_ = faceOfSlot(slot ? &slot->gameObject() : nullptr);
    }
    for (std::size_t i = 0; i < hands_.size(); ++i) {
        if (!hands_[i]) continue;
        const int held = hands_[i]->childCount();
        // Only a rise in the count is a new thing in the hand. The count is stored after a fall
        // too, so picking something up again reacts again.
        if (held > held_[i]) react(Face::Wow, kWowFor, {});
        held_[i] = held;
    }
    if (momentLeft_ > 0) momentLeft_ -= dt;
    // show() must come before blink(), which reads shown_.
    show(showing());
    blink(dt);
    hop_.advance(dt, transform().lossyScale().y);
}

void Reactions::pointerDown(const engine::PointerEvent&) {
    tap_.pressed();
}

void Reactions::pointerUp(const engine::PointerEvent& e) {
    // released() is asked first, so the gesture sees every release. The laugh then needs the
    // character to be directly under its Parent, as of the last frame(); a tap on a seated
    // character does nothing here.
    if (!tap_.released(e) || !character_ ||
        !holds(character_->Parent, slot_ ? &slot_->gameObject() : nullptr))
        return;
    react(Face::Laugh, kLaughFor, "giggle");
    hop_.start();
}

void Reactions::beginDrag(const engine::PointerEvent&) {
    tap_.dragged();
    // Only the first drag speaks, as lifted_ is never reset here.
    if (lifted_) return;
    lifted_ = true;
    say("whee");
}

void Reactions::eaten() {
    react(Face::Chew, kChewFor, "mmm");
}

// A new reaction replaces the running one and its remaining time. An empty clip leaves the voice
// alone, and the face changes at once rather than on the next frame.
void Reactions::react(Face face, double seconds, std::string_view clip) {
    moment_ = face;
    momentLeft_ = seconds;
    if (!clip.empty()) say(clip);
    show(showing());
}

// One voice per character: a new word cuts off the one before.
void Reactions::say(std::string_view clip) {
    if (!voice_) return;
    voice_->setClip(std::string(clip));
    voice_->play();
}

// Without a Character or a parent the face is Rest, as it is for a slot that matches none of the
// groups.
Reactions::Face Reactions::faceOfSlot(const GameObject* slot) const {
    if (!character_ || !slot) return Face::Rest;
    if (slot->findComponent<Cabin>()) return Face::Laugh;  // a big wheel's cabin is a ride
    const Character& c = *character_;
    for (const auto* ride : {&c.side1, &c.side2, &c.jumperch, &c.swingch, &c.carch, &c.horsech,
                             &c.slidech1, &c.slidech2, &c.slidech3})
        if (holds(*ride, slot)) return Face::Laugh;
    if (holds(c.bedch1, slot) || holds(c.bedch2, slot)) return Face::Sleepy;
    for (const auto& seat : c.chair)
        if (holds(seat, slot)) return Face::Grin;
    return Face::Rest;
}

void Reactions::show(Face face) {
    // Rest is not skipped: shown_ already starts as Rest, yet start() relies on this call to hide
    // the faces.
    if (face == shown_ && face != Face::Rest) return;
    shown_ = face;
    for (std::size_t i = 1; i < faces_.size(); ++i)
        if (faces_[i] && faces_[i]->activeSelf() != (static_cast<std::size_t>(face) == i))
            faces_[i]->setActive(static_cast<std::size_t>(face) == i);
}

// At rest the eyes close for a moment every few seconds.
void Reactions::blink(double dt) {
    if (!blink_) return;
    // Another face opens the eyes at once and pauses the countdown until rest returns.
    if (shown_ != Face::Rest) {
        if (blink_->activeSelf()) blink_->setActive(false);
        return;
    }
    nextBlink_ -= dt;
    if (blinkLeft_ > 0) blinkLeft_ -= dt;
    // blinkLeft_ is set after its own countdown, so a new blink keeps its full 0.12 s. The next
    // one starts 3.5 s after this one started.
    if (nextBlink_ <= 0) {
        nextBlink_ = 3.5;
        blinkLeft_ = kBlinkFor;
    }
    if (const bool closed = blinkLeft_ > 0; blink_->activeSelf() != closed)
        blink_->setActive(closed);
}

// Both a "Player" tag and a Food component are required. Without a parent that has Reactions, the
// contact is ignored.
void Mouth::contactBegin(GameObject& other) {
    // Food eats itself on a body named "face"; a character's body is no food.
    if (other.tag() != "Player" || other.findComponent<Character>()) return;
    if (!other.findComponent<Food>()) return;
    if (const Transform* owner = transform().parent())
        if (auto* reactions = owner->gameObject().findComponent<Reactions>()) reactions->eaten();
}

}  // namespace game
