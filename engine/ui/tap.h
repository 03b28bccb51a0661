#pragma once
// Tells a tap from a drag, for a script that hears both the press and the drag of its
// object: a release is a tap when no drag began since the press and the finger lifts
// within the drag threshold of where it went down. The second test matters where the
// finger dragged something else away (a thing out of a hand): no drag begins here then.

#include "engine/core/events.h"

namespace engine {

class TapGesture {
public:
    void pressed() {
        pressed_ = true;
        dragged_ = false;
    }
    void dragged() { dragged_ = true; }
    // Whether this release ends a tap; the gesture is over either way.
    bool released(const PointerEvent& e);

private:
    bool pressed_ = false;
    bool dragged_ = false;
};

}  // namespace engine
