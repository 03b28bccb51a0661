#pragma once
// The script of food a character eats: let go over a body named "face", the food is gone
// with a munch. It does not move the food; the drag behaviour beside it on the same object
// does. While the finger is down its collider is off, so nothing is eaten mid-drag.

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/ref.h"

namespace game {

class Food : public engine::Described<Food>,
             public engine::DragHandler,
             public engine::ContactHandler {
public:
    static constexpr const char* kTypeName = "Eat";
    static void describe(engine::TypeBuilder<Food>& t) {
        t.field("Sound", &Food::Sound);
        t.operation("GetTrue", &Food::showPicture);
    }

    engine::Ref<engine::AudioSource> Sound;  // on another object: the food hides first

    void drag(const engine::PointerEvent& e) override;
    void endDrag(const engine::PointerEvent& e) override;
    void contactBegin(engine::GameObject& other) override;

    void showPicture();  // content binds it as "GetTrue"
};

}  // namespace game
