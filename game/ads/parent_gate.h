#pragma once
// The family programme's parent gate on a store-link button or a rewarded-video lock:
// with the family profile on, the link opens (the video starts) only for a press held
// for two seconds, which a grown-up does on purpose and a small child rarely does by
// chance.

#include "engine/core/describe.h"
#include "engine/core/events.h"

namespace game {

class ParentGate : public engine::Described<ParentGate>, public engine::PressHandler {
public:
    static constexpr const char* kTypeName = "ParentGate";
    static constexpr double kHoldSeconds = 2;

    // The release comes before the click it ends, so a click asks about its own press.
    void pointerDown(const engine::PointerEvent&) override;
    void pointerUp(const engine::PointerEvent&) override;
    bool held() const { return held_; }

private:
    double pressedAt_ = 0;
    bool held_ = false;
};

// Whether the selected button may open its outside link: always without the family
// profile. With it, only after its gate was held long enough; a button without a gate
// ends the handler, so its link stays shut.
bool parentGateOpen(engine::Runtime& runtime);
// The same for a given button object, such as a lock that is its own button.
bool parentGateOpen(const engine::GameObject& button);

}  // namespace game
