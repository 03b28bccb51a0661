#pragma once
// A thing that answers a tap, and only a tap, with a short wiggle and a sound of its own:
// "wiggle" played on `show`, whose state moves a drawn part of it, and `sound`. A thing
// that is also dragged drags exactly as before: a drag, or a press that a drag of
// something else took away, makes no wiggle.

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "engine/ui/tap.h"

namespace game {

class Wiggle : public engine::Described<Wiggle>,
               public engine::PressHandler,
               public engine::DragHandler {
public:
    static constexpr const char* kTypeName = "Wiggle";
    static void describe(engine::TypeBuilder<Wiggle>& t);

    engine::Ref<engine::Animator> show;
    engine::Ref<engine::AudioSource> sound;

    void pointerDown(const engine::PointerEvent&) override { tap_.pressed(); }
    void pointerUp(const engine::PointerEvent& e) override;
    void beginDrag(const engine::PointerEvent&) override { tap_.dragged(); }
    void drag(const engine::PointerEvent&) override {}

private:
    engine::TapGesture tap_;
};

}  // namespace game
