#pragma once
// Sends a garden tool back to the spot it started on, so the garden never fills with
// clutter. Let go (or knocked away), the tool first lies where it fell, as its own script
// has it; once it has lain away from its spot for `lieFor` seconds anywhere but on one of
// the `patches`, it glides home, touching nothing on the way (no patch is sown or watered
// in passing, no character bumped), and settles there as it lay at the start. Taken up
// again, lying or on the way, it stays with the finger.

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"

namespace game {

class BackToShelf : public engine::Described<BackToShelf>, public engine::DragHandler {
public:
    static constexpr const char* kTypeName = "BackToShelf";
    static void describe(engine::TypeBuilder<BackToShelf>& t);

    // A tool lying on one of them, or on a tool lying there, stays.
    engine::RefList<engine::BoxCollider2D> patches;
    float lieFor = 5;       // seconds away before it goes home
    float glideFor = 0.8f;  // seconds of the way home

    void start() override;
    void frame() override;
    void beginDrag(const engine::PointerEvent& e) override;
    void drag(const engine::PointerEvent&) override {}
    void endDrag(const engine::PointerEvent& e) override;

    bool gliding() const { return gliding_; }

private:
    bool atHome() const;
    bool onAPatch() const;
    void setOff();
    void glide();
    // The body and collider as they were at the start, whatever the way home changed.
    void settle();

    engine::Vec3 home_{};  // local position at the start
    engine::Vec3 from_{};  // where the way home began
    bool held_ = false;
    bool gliding_ = false;
    float time_ = 0;  // seconds away from home, or on the way
};

}  // namespace game
