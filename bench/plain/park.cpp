/*
 * Plays a crowd of characters being picked up, dragged over seats and dropped. Each frame first
 * moves the current drag, then steps the world, then handles the contacts logged during that step
 * and empties the log. A released character is seated only through a contact with a free seat.
 * pose_, seatOf_ and occupant_ change together: for a seated character, occupant_[seatOf_[c]] is
 * c.
 */
#include "plain/park.h"

#include <memory>
#include <vector>

#include "plain/contact_log.h"
#include "plain/park_scene.h"

namespace plain {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kPickEvery = 30;
// Must stay below the pick interval, since there is one Drag: a pick at frame 0 drags on frames 1
// to 20, releases on 21 and leaves room before the pick at 30.
constexpr int kDragFrames = 20;
constexpr int kNoOne = -1;

enum class Pose { Free, Dragged, Seated };

struct Drag {
    int character = kNoOne;
    int pickFrame = 0;
    b2Vec2 from{0.0f, 0.0f};
    b2Vec2 to{0.0f, 0.0f};
};

class Park {
public:
    Park() { scene_.world.SetContactListener(&log_); }

    void frame(int f) {
        moveScripts(f);
        scene_.world.Step(kStep, 8, 3);
        reactScripts();
    }

    ParkTotals totals() const { return totals_; }

private:
    void moveScripts(int f) {
        if (drag_.character != kNoOne) {
            int dragFrame = f - drag_.pickFrame;
            if (dragFrame > kDragFrames) {
                release();
            } else if (dragFrame >= 1) {
                dragTo(static_cast<float>(dragFrame) / kDragFrames);
            }
        }
        if (f % kPickEvery == 0) pick(f / kPickEvery, f);
    }

    void pick(int n, int f) {
        int c = n % kParkCharacters;
        b2Body* body = scene_.characters[c];
        if (pose_[c] == Pose::Seated) leaveSeat(c);
        pose_[c] = Pose::Dragged;
        hold(body);
        // 7 and 16 share no factor, so 16 picks in a row aim at 16 different seats: 0, 7, 14, 5
        // and so on.
        int k = (7 * n) % kParkSeats;
        // At height 0.5 the character's feet are at -0.34, above the seat's top at -0.85, so it
        // drops onto the seat when released.
        drag_ = {c, f, body->GetPosition(), {seatCentre(k).x, 0.5f}};
    }

    // seatOf_ keeps the old seat, so it means something only while the pose is Seated.
    void leaveSeat(int c) {
        int seat = seatOf_[c];
        occupant_[seat] = kNoOne;
        scene_.seats[seat]->SetFilterData(seatFilter());
        scene_.characters[c]->SetType(b2_dynamicBody);
    }

    static void hold(b2Body* body) {
        body->SetLinearVelocity({0.0f, 0.0f});
        body->SetGravityScale(0.0f);
        body->GetFixtureList()->SetFilterData(disabledFilter());
    }

    void dragTo(float fraction) {
        b2Body* body = scene_.characters[drag_.character];
        // Interpolated from the starting point rather than from the last position, so errors don't
        // add up: drag frame 10 is halfway and frame 20 is at the target.
        b2Vec2 at = drag_.from + fraction * (drag_.to - drag_.from);
        body->SetTransform(at, body->GetAngle());
        hold(body);
        sweepSeats();
    }

    void sweepSeats() {
        for (int k = 0; k < kParkSeats; ++k) {
            // Setting an unchanged filter still costs work: Box2D marks the fixture's contacts for
            // filtering and looks for new pairs. Taken seats are skipped to keep them disabled.
            if (occupant_[k] == kNoOne) scene_.seats[k]->SetFilterData(seatFilter());
        }
    }

    void release() {
        int c = drag_.character;
        b2Body* body = scene_.characters[c];
        body->GetFixtureList()->SetFilterData(characterFilter());
        body->SetGravityScale(1.0f);
        body->SetAwake(true);  // it may have gone to sleep while held still
        pose_[c] = Pose::Free;
        drag_.character = kNoOne;
    }

    void reactScripts() {
        for (const ContactLog::Pair& pair : log_.pairs()) {
            // When two characters touch, both sides react and the pair counts twice.
            if (kindOf(pair.a) == Kind::Character) onContact(indexOf(pair.a), pair.b);
            if (kindOf(pair.b) == Kind::Character) onContact(indexOf(pair.b), pair.a);
        }
        log_.clear();
    }

    void onContact(int c, std::uintptr_t other) {
        ++totals_.contacts;
        // Contacts are handled one by one with the state updated at once, so a character touching
        // two seats takes the first, and a seat touched by two characters goes to the first.
        if (pose_[c] != Pose::Free || kindOf(other) != Kind::Seat) return;
        int seat = indexOf(other);
        if (occupant_[seat] == kNoOne) takeSeat(c, seat);
    }

    void takeSeat(int c, int seat) {
        b2Body* body = scene_.characters[c];
        body->SetLinearVelocity({0.0f, 0.0f});
        body->SetType(b2_staticBody);
        scene_.seats[seat]->SetFilterData(disabledFilter());
        occupant_[seat] = c;
        seatOf_[c] = seat;
        pose_[c] = Pose::Seated;
        ++totals_.seated;
    }

    ContactLog log_;  // declared first so it outlives the world that calls it
    ParkScene scene_;
    std::vector<Pose> pose_ = std::vector<Pose>(kParkCharacters, Pose::Free);
    std::vector<int> seatOf_ = std::vector<int>(kParkCharacters, kNoOne);
    std::vector<int> occupant_ = std::vector<int>(kParkSeats, kNoOne);
    Drag drag_;
    ParkTotals totals_;
};

}  // namespace

ParkTotals runPark(int frames) {
    auto park = std::make_unique<Park>();  // a b2World is too big to want on the stack
    for (int f = 0; f < frames; ++f) park->frame(f);
    return park->totals();
}

}  // namespace plain
