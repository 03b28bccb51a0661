/*
 * Answers button clicks and hammer contacts by looking names up in fixed tables, then shows, hides
 * or animates the objects bound to its fields. What a click or a knock starts is ended by a timed
 * call: invoke is given a name, and describe has registered that name with the method and the
 * index it receives. OnBtnClick starts the texts and flashes, contactBegin the knocks; textDone,
 * hideHammer and standUp end them.
 */
#include "game/activities/hammer_machine.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/drawable.h"
#include "engine/ui/event_system.h"

namespace game {

using engine::GameObject;
using engine::Ref;

// One row per machine button; the member pointers let a constant table pick fields of whichever
// instance uses it.
struct HammerMachine::MachineButton {
    const char* name;
    Ref<GameObject> HammerMachine::*button;
    const char* state;
    Ref<GameObject> HammerMachine::*text;
    const char* done;  // hides the text and offers the next button
};

// element indexes teddy1 and teddy2 alike, and standUp names the timed call that undoes the knock.
struct HammerMachine::Knock {
    const char* hammer;
    const char* toy;
    int element;
    const char* standUp;
};

namespace {

constexpr double kTextTime = 6;
constexpr double kMachineFlash = 0.3;
constexpr double kHammerFlash = 0.2;
constexpr double kKnockTime = 1;

constexpr std::array<HammerMachine::MachineButton, 3> kMachine = {{
    {"HammerButton1", &HammerMachine::btn1, "machine", &HammerMachine::txt1, "TxtGEtFalse"},
    {"HammerButton2", &HammerMachine::btn2, "machine2", &HammerMachine::txt2, "Txt2GEtFalse"},
    {"HammerButton3", &HammerMachine::btn3, "machine3", &HammerMachine::txt3, "Txt3GEtFalse"},
}};

// Element i of `hammer` hides again by the timed call of name i.
constexpr std::array<const char*, 4> kHammerHides = {"hammerGetfalse", "hammer1GetFalse",
                                                     "hammer2GetFalse", "hammer3GetFalse"};

struct HammerButton {
    const char* name;
    int element;
};

constexpr std::array<HammerButton, 3> kHammers = {{
    {"HammerButton4", 1},
    {"HammerButton5", 2},
    {"HammerButton6", 3},
}};

// The toy numbers run against the hammers': "hammer2" knocks "teddy3", element 2, and "hammer4"
// knocks "teddy1", element 0.
constexpr std::array<HammerMachine::Knock, 3> kKnocks = {{
    {"hammer2", "teddy3", 2, "Teddy2GetFalse"},
    {"hammer3", "teddy2", 1, "Teddy1GetFalse"},
    {"hammer4", "teddy1", 0, "TeddyGetFalse"},
}};

// The click handler gets no sender, so the button is known by the name of the event system's
// selected object.
bool pressed(const engine::Runtime& runtime, const char* button) {
    return engine::selectedObjectName(runtime) == button;
}

}  // namespace

void HammerMachine::describe(engine::TypeBuilder<HammerMachine>& t) {
    t.field("btn1", &HammerMachine::btn1).field("btn2", &HammerMachine::btn2);
    t.field("btn3", &HammerMachine::btn3).field("machine", &HammerMachine::machine);
    t.field("txt1", &HammerMachine::txt1).field("txt2", &HammerMachine::txt2);
    t.field("txt3", &HammerMachine::txt3);
    t.field("teddy1", &HammerMachine::teddy1).field("teddy2", &HammerMachine::teddy2);
    t.field("hammer", &HammerMachine::hammer);
    t.operation("OnBtnClick", &HammerMachine::OnBtnClick);
    // One method serves several names, each with its own argument: "Txt2GEtFalse" calls
    // textDone(1). The names given to invoke must match those registered here.
    for (int i = 0; i < static_cast<int>(kMachine.size()); ++i)
        t.operation(kMachine[i].done, &HammerMachine::textDone, i);
    for (int i = 0; i < static_cast<int>(kHammerHides.size()); ++i)
        t.operation(kHammerHides[i], &HammerMachine::hideHammer, i);
    for (const Knock& k : kKnocks) t.operation(k.standUp, &HammerMachine::standUp, k.element);
}

void HammerMachine::OnBtnClick() {
    for (const MachineButton& b : kMachine)
        if (pressed(runtime(), b.name)) run(b);
    for (const HammerButton& h : kHammers)
        if (pressed(runtime(), h.name)) flash(h.element, kHammerFlash);
}

void HammerMachine::run(const MachineButton& b) {
    (this->*b.button)->setActive(false);
    machine->getComponent<engine::Animator>().play(b.state);
    (this->*b.text)->setActive(true);
    // Element 0 is due to hide after 0.3 seconds, long before the text goes at 6.
    hammer[0]->setActive(true);
    invoke(b.done, kTextTime);
    invoke(kHammerHides[0], kMachineFlash);
}

// element picks both the hammer and the name of the call that hides it, so kHammerHides must keep
// the order of the hammer list.
void HammerMachine::flash(int element, double seconds) {
    hammer[element]->setActive(true);
    invoke(kHammerHides[element], seconds);
}

void HammerMachine::contactBegin(GameObject& other) {
    const std::string& own = gameObject().name();
    for (const Knock& k : kKnocks) {
        if (own == k.hammer && other.name() == k.toy) {
            knockOver(k.element);
            invoke(k.standUp, kKnockTime);
        }
    }
}

// The standing look's picture goes; the object stays, and with it the toy's body.
void HammerMachine::knockOver(int toy) {
    teddy1[toy]->getComponent<engine::Image>().setEnabled(false);
    teddy2[toy]->setActive(true);
}

void HammerMachine::standUp(int toy) {
    teddy1[toy]->getComponent<engine::Image>().setEnabled(true);
    teddy2[toy]->setActive(false);
}

// The buttons take turns: the one after the last is the first.
void HammerMachine::textDone(int button) {
    // The remainder wraps the turn: for button 2, (2 + 1) % 3 gives 0, the first row.
    const MachineButton& next = kMachine[(button + 1) % kMachine.size()];
    (this->*next.button)->setActive(true);
    (this->*kMachine[button].text)->setActive(false);
}

void HammerMachine::hideHammer(int element) {
    hammer[element]->setActive(false);
}

}  // namespace game
