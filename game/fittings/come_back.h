#pragma once
// A fitting a row takes away that comes back by itself: bound to the fitting's button's
// press after the row, it plays its leaving on a drawing of its own and, `after` seconds
// later, shows again the picture and the objects the row hid. It acts only once the row
// has hidden the picture, and changes nothing the row set until it comes back.

#include <string>

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "engine/render/drawable.h"

namespace game {

class ComeBack : public engine::Described<ComeBack> {
public:
    static constexpr const char* kTypeName = "ComeBack";
    static void describe(engine::TypeBuilder<ComeBack>& t);

    engine::Ref<engine::Image> image;            // the picture the row switches off
    engine::RefList<engine::GameObject> hidden;  // what else the row hides
    engine::Ref<engine::Animator> show;          // optional: plays `state` as it leaves
    std::string state = "leave";
    float after = 10;  // seconds

    void Leave();
    void Back();
};

}  // namespace game
