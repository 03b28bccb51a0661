#pragma once
// The lift's buttons: one opens and closes the lift, four ride to another floor. Whether
// the lift stands open is read from its companion object being shown.

#include "engine/core/describe.h"

namespace game {

class LiftButtons : public engine::Described<LiftButtons> {
public:
    static constexpr const char* kTypeName = "LiftScene";
    static void describe(engine::TypeBuilder<LiftButtons>& t);
    struct Floor;  // a floor button

    engine::Ref<engine::GameObject> lift;  // its animator plays "lift" to open, "lift1" to close
    engine::Ref<engine::GameObject> item;  // shown while the lift stands open
    int count = 0;                         // open/close presses since the last close

    void OnBtnClick();
    // Each loads one floor; scheduled by a ride from an open lift.
    void SCENE1GETTRUE();
    void SCENE2GETTRUE();
    void SCENE3GETTRUE();
    void SCENE4GETTRUE();
    // Not scheduled here: scene content calls it by name.
    void SCENE5GETTRUE();

private:
    void openOrClose();
    void open();
    void close();
    void ride(const Floor& floor);
};

}  // namespace game
