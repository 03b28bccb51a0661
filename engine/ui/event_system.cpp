/*
 * Turns queued pointer events into presses, moves and releases during the frame's input phase.
 * Events are handled in arrival order: each is offered to the capture first, then goes to the
 * Pointer with its id, and once the queue is done every known Pointer gets its hold call. All
 * pointers share one selected object, kept as an id and looked up when asked for.
 */
#include "engine/ui/event_system.h"

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"

namespace engine {

EventSystem::EventSystem() {
    // Room for a few hands of fingers, so input in play never allocates.
    queue_.reserve(64);
    handling_.reserve(64);
    pointers_.reserve(16);
}

EventSystem::~EventSystem() = default;

Pointer& EventSystem::pointer(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    // Growing past the reserved room moves the pointers, so a returned reference must not be kept
    // across a call with a new id.
    return pointers_.emplace_back(Pointer{.id = id});
}

void EventSystem::input() {
    // Events pushed by a handler land in the other buffer and wait for the next input phase, so
    // the loop below never sees its vector grow.
    handling_.swap(queue_);
    for (const Queued& event : handling_) handle(event);
    handling_.clear();
    Runtime& rt = *runtime();  // only its runtime's frame calls the input phase
    for (const Pointer& p : pointers_) p.hold(rt);
}

void EventSystem::handle(const Queued& event) {
    // A taken event returns before pointer() is called, so it neither creates nor changes a
    // Pointer.
    if (capture_ && capture_->capture(event.kind, event.pointer, event.screen)) return;
    Runtime& rt = *runtime();  // only its runtime's frame calls the input phase
    Pointer& p = pointer(event.pointer);
    switch (event.kind) {
        case Kind::Down:
            p.release(rt, selected_);  // a down without its up ends the earlier gesture first
            p.press(rt, event.screen, selected_, pointers_);
            break;
        case Kind::Move:
            p.move(rt, event.screen);
            break;
        case Kind::Up:
            p.release(rt, selected_);
            break;
    }
}

std::optional<Vec2> EventSystem::screenPoint(const GameObject& object) const {
    if (!object.activeInHierarchy()) return std::nullopt;
    const auto* box = object.findComponent<BoxCollider2D>();
    // A collider's offset can put its centre away from the object's position, so the collider is
    // preferred.
    const Vec3 centre = box ? colliderCentre(*box) : object.transform().position();
    const Vec2 at = View::main(object.runtime()).worldToScreen(centre);
    // The edges count as on screen, but only the centre is tested: an object partly in view with
    // its centre at x = -1 gives nullopt.
    if (at.x < 0 || at.y < 0 || at.x > Camera::kScreenWidth || at.y > Camera::kScreenHeight)
        return std::nullopt;
    return at;
}

GameObject* EventSystem::selected() const {
    // Looking up the id each time avoids a dangling pointer to a destroyed object.
    return runtime() ? runtime()->registry().find(selected_) : nullptr;
}

std::string selectedObjectName(const Runtime& runtime) {
    const EventSystem* events = runtime.system<EventSystem>();
    const GameObject* selected = events ? events->selected() : nullptr;
    return selected ? selected->name() : std::string();
}

}  // namespace engine
