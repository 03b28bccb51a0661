#pragma once
// The play area's machine and hammers. Three machine buttons take turns: the one offered
// plays its machine animation, shows its text for 6 seconds and flashes the machine's
// hammer, then the next button is offered. Three hammer buttons flash a hammer each; a
// shown hammer that touches its own toy knocks it over for a second. The same class serves
// the object that takes the clicks and each hammer.

#include "engine/core/describe.h"
#include "engine/core/events.h"

namespace game {

class HammerMachine : public engine::Described<HammerMachine>, public engine::ContactHandler {
public:
    static constexpr const char* kTypeName = "PlayingArea";
    static void describe(engine::TypeBuilder<HammerMachine>& t);
    struct MachineButton;
    struct Knock;

    engine::Ref<engine::GameObject> btn1, btn2, btn3;
    engine::Ref<engine::GameObject> machine;  // animator states "machine", "machine2", "machine3"
    engine::Ref<engine::GameObject> txt1, txt2, txt3;
    engine::RefList<engine::GameObject> teddy1;  // standing looks, with an image each
    engine::RefList<engine::GameObject> teddy2;  // knocked-over looks
    engine::RefList<engine::GameObject> hammer;  // 0: the machine's; 1 to 3: the buttons'

    void OnBtnClick();
    void contactBegin(engine::GameObject& other) override;

private:
    void run(const MachineButton& b);
    void flash(int element, double seconds);
    void knockOver(int toy);
    // By timed calls: the text of machine button i goes and the next button is offered, a
    // flashed hammer hides, a knocked-over toy stands up.
    void textDone(int button);
    void hideHammer(int element);
    void standUp(int toy);
};

}  // namespace game
