// park: characters picked every 30 frames, dragged over the seats for 20 frames,
// released to fall, and seated by the first free seat they touch.

#include <string>

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace workloads {

using namespace engine;

class ParkSeat : public Described<ParkSeat> {
public:
    static constexpr const char* kTypeName = "ParkSeat";
    // Index of the character sitting here; any negative value means free.
    int occupant = -1;
};

// What the director sums up at the end of a run.
struct ParkTally {
    // Counts every begin event a character receives, in whatever state it is.
    int contacts = 0;
    int seated = 0;
};

// Moves between three states: the director takes it to Dragged and back to Free, and a contact
// with a free seat takes it from Free to Seated. It stays seated until it is picked again.
class ParkCharacter : public Described<ParkCharacter>, public ContactHandler {
public:
    static constexpr const char* kTypeName = "ParkCharacter";
    static void describe(TypeBuilder<ParkCharacter>& t) { t.field("index", &ParkCharacter::index); }

    enum class State { Free, Dragged, Seated };
    int index = 0;
    State state = State::Free;
    // Set only while Seated; pick reads it to give the seat back.
    ParkSeat* seat = nullptr;

    void onAwake() override {
        tally_ = &runtime().state<ParkTally>();
        body_ = &gameObject().getComponent<Rigidbody2D>();
        box_ = &gameObject().getComponent<BoxCollider2D>();
    }
    Rigidbody2D& body() { return *body_; }
    BoxCollider2D& box() { return *box_; }

    // A dragged or seated character only adds to the contact count. The occupant test turns away a
    // character whose contact arrives after another has taken the seat. Seating stops the body,
    // freezes it in place and switches the seat's box off until the seat is free again.
    void contactBegin(GameObject& other) override {
        ++tally_->contacts;
        if (state != State::Free) return;
        auto* s = other.findComponent<ParkSeat>();
        if (!s || s->occupant >= 0) return;
        state = State::Seated;
        seat = s;
        s->occupant = index;
        body_->setVelocity({0, 0});
        body_->setConstraints(Constraints::FreezeAll);
        other.getComponent<BoxCollider2D>().setEnabled(false);
        ++tally_->seated;
    }

private:
    ParkTally* tally_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    BoxCollider2D* box_ = nullptr;
};

// Runs the cast on a 30-frame cycle: pick at phase 0, drag through phases 1 to 20, release at 21,
// then leave the character to fall. One character is handled at a time, so a single pair of drag
// end points is enough.
class ParkDirector : public Described<ParkDirector> {
public:
    static constexpr const char* kTypeName = "ParkDirector";
    static void describe(TypeBuilder<ParkDirector>& t) {
        t.field("characters", &ParkDirector::characters).field("seats", &ParkDirector::seats);
        t.field("items", &ParkDirector::items);
        t.operation("Summary", &ParkDirector::Summary);
    }
    RefList<GameObject> characters, seats, items;

    void start() override {
        // Items touch neither characters nor each other.
        for (const auto& item : items) {
            auto& box = item->getComponent<BoxCollider2D>();
            for (const auto& c : characters) ignoreCollision(box, c->getComponent<BoxCollider2D>());
            // The index comparison leaves out the item itself and takes each pair once: three
            // items give 3 calls, not 9.
            for (const auto& other : items)
                if (other.link().object.index < item.link().object.index)
                    ignoreCollision(box, other->getComponent<BoxCollider2D>());
        }
        // Follows the order of the characters list, which needs at least 18 entries because
        // frame() indexes it with n % 18.
        for (const auto& c : characters) cast_.push_back(&c->getComponent<ParkCharacter>());
        // Both vectors are filled together, so one index means the same seat in each.
        for (const auto& s : seats) {
            seatScripts_.push_back(&s->getComponent<ParkSeat>());
            seatBoxes_.push_back(&s->getComponent<BoxCollider2D>());
        }
    }

    void frame() override {
        // Frame 65 gives n = 2 and phase 5: character 2, a quarter of the way along. The same
        // character returns after 540 frames.
        const int f = frame_++;
        const int n = f / 30, phase = f % 30;
        ParkCharacter& c = *cast_[static_cast<std::size_t>(n % 18)];
        if (phase == 0) pick(c, n);
        if (phase >= 1 && phase <= 20) dragStep(c, phase);
        if (phase == 21) release(c);
    }

    void Summary() {
        const ParkTally& tally = runtime().state<ParkTally>();
        logInfo("park frames=" + std::to_string(frame_) + " seated=" +
                std::to_string(tally.seated) + " contacts=" + std::to_string(tally.contacts));
    }

private:
    void pick(ParkCharacter& c, int n) {
        // A seated character first gives up its seat: the seat is marked free, its box is switched
        // on again, and FreezeRotation replaces FreezeAll so the body can move.
        if (c.state == ParkCharacter::State::Seated) {
            c.seat->occupant = -1;
            seatBoxes_[static_cast<std::size_t>(seatIndex(c.seat))]->setEnabled(true);
            c.seat = nullptr;
            c.body().setConstraints(Constraints::FreezeRotation);
        }
        c.state = ParkCharacter::State::Dragged;
        hold(c);
        from_ = c.transform().position();
        // 7 and 16 share no factor, so 16 picks in a row aim at 16 different columns from x = -7.5
        // to 7.5. Pick 3 gives 21 % 16 = 5, so x = -2.5.
        const int k = (7 * n) % 16;
        to_ = {-7.5f + static_cast<float>(k), 0.5f, from_.z};
    }

    void dragStep(ParkCharacter& c, int step) {
        // Repeated at every step so that no speed is left in the body while its position is set by
        // hand.
        hold(c);
        c.transform().setPosition(from_ + (to_ - from_) * (static_cast<float>(step) / 20));
        for (std::size_t s = 0; s < seatScripts_.size(); ++s)
            if (seatScripts_[s]->occupant < 0) seatBoxes_[s]->setEnabled(true);
    }

    static void hold(ParkCharacter& c) {
        c.box().setEnabled(false);
        c.body().setGravityScale(0);
        c.body().setVelocity({0, 0});
    }

    // Undoes hold(). The velocity was last set to zero, so the fall starts from rest, and being
    // Free lets the next contact seat the character.
    void release(ParkCharacter& c) {
        c.box().setEnabled(true);
        c.body().setGravityScale(1);
        c.state = ParkCharacter::State::Free;
    }

    // pick uses the result directly as an index, so the seat must be one from the director's list.
    int seatIndex(const ParkSeat* s) const {
        for (std::size_t i = 0; i < seatScripts_.size(); ++i)
            if (seatScripts_[i] == s) return static_cast<int>(i);
        return -1;
    }

    int frame_ = 0;
    // Set by pick and read by each dragStep until the next pick.
    Vec3 from_{}, to_{};
    std::vector<ParkCharacter*> cast_;
    std::vector<ParkSeat*> seatScripts_;
    std::vector<BoxCollider2D*> seatBoxes_;
};

void registerParkTypes() {
    registerType<ParkSeat>();
    registerType<ParkCharacter>();
    registerType<ParkDirector>();
}

}  // namespace workloads
