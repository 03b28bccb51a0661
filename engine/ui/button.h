#pragma once
// A pressable button: a click (press and release on it without a drag) runs the
// operations bound to it, in the order the scene lists them. It is hit through the
// Image on its object or below it. While it cannot be clicked (switched off, or not
// interactable) its pictures, and those of its children, draw dimmed.

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/field_value.h"
#include "engine/render/dimming.h"

namespace engine {

class Button : public Described<Button, Component>, public Dimming {
public:
    static constexpr const char* kTypeName = "Button";
    static void describe(TypeBuilder<Button>& t) {
        t.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
    }

    bool interactable = true;
    std::vector<Call> onClick;

    // Whether a press can select it and a release click it.
    bool clickable() const { return interactable && isActiveAndEnabled(); }
    // Runs the bound operations; a missing reference ends only the call it is in.
    void click();

    bool dims() const override { return !interactable || !enabled(); }
};

}  // namespace engine
