#pragma once
// Pointer input for the scene: fronts (and play scripts, through PointerDriver) push raw
// events per pointer id; they are queued and handled in order in the frame's input
// phase: presses select buttons, releases click them, moves past the threshold drag,
// and press handlers hear press, hold (every frame while down) and release.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/ui/pointer.h"
#include "engine/ui/pointer_driver.h"

namespace engine {

class GameObject;
class Runtime;

enum class PointerPhase { Down, Move, Up };

// Something over the scene that hears pointer events before it (a full-screen ad): an
// event it takes reaches no object of the scene.
class InputCapture {
public:
    virtual ~InputCapture() = default;
    virtual bool capture(PointerPhase phase, int pointer, Vec2 screen) = 0;
};

class EventSystem : public System, public PointerDriver {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Raw input, in logical screen pixels. Pointer 0 is the mouse; each finger has its own.
    void down(int pointer, Vec2 screen) { queue_.push_back({Kind::Down, pointer, screen}); }
    void move(int pointer, Vec2 screen) override {
        queue_.push_back({Kind::Move, pointer, screen});
    }
    void up(int pointer) { queue_.push_back({Kind::Up, pointer, {}}); }

    void press(int pointer, Vec2 screen) override { down(pointer, screen); }
    void release(int pointer) override { up(pointer); }
    // The object's centre (its collider's, when it has one) through the main camera;
    // nullopt when it is inactive or off the screen.
    std::optional<Vec2> screenPoint(const GameObject& object) const override;

    // The button last pressed, until a press elsewhere; nullptr once it is destroyed.
    GameObject* selected() const;

    // One capture at a time; nullptr removes it. It must outlive its setting.
    void setCapture(InputCapture* capture) { capture_ = capture; }
    InputCapture* capture() const { return capture_; }

    void input() override;

private:
    using Kind = PointerPhase;
    struct Queued {
        Kind kind;
        int pointer;
        Vec2 screen;
    };

    Pointer& pointer(int id);
    void handle(const Queued& event);

    std::vector<Queued> queue_;
    std::vector<Queued> handling_;   // swapped with queue_: handlers may push more
    std::vector<Pointer> pointers_;  // one per id seen, kept for reuse
    ObjectId selected_;
    InputCapture* capture_ = nullptr;
};

// For scripts: the name of the runtime's selected button, or "" when none is (or the
// runtime has no event system).
std::string selectedObjectName(const Runtime& runtime);

}  // namespace engine
