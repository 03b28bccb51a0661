#pragma once
// Runs the operations bound to a drag of its object: when the drag begins (the object is
// picked up) and when it ends (let go), in the order the scene lists them. It hears the
// drags that reach its object, beside the object's own drag scripts.

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/field_value.h"

namespace engine {

class DragTrigger : public Described<DragTrigger, Component>, public DragHandler {
public:
    static constexpr const char* kTypeName = "DragTrigger";
    static void describe(TypeBuilder<DragTrigger>& t) {
        t.field("onBeginDrag", &DragTrigger::onBeginDrag)
            .field("onEndDrag", &DragTrigger::onEndDrag);
    }

    std::vector<Call> onBeginDrag;
    std::vector<Call> onEndDrag;

    void beginDrag(const PointerEvent&) override { runAll(onBeginDrag); }
    void drag(const PointerEvent&) override {}
    void endDrag(const PointerEvent&) override { runAll(onEndDrag); }

private:
    // A missing reference ends only the call it is in.
    void runAll(const std::vector<Call>& calls);
};

}  // namespace engine
