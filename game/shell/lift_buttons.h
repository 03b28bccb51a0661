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

private:
    // By the timed call of its floor button's name (content may call it too): loads the
    // floor of button `floor` of the table.
    void leaveFor(int floor);
    void openOrClose();
    void open();
    void close();
    void ride(const Floor& floor);
};

}  // namespace game
