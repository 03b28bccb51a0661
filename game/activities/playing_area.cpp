/*
 * Answers button presses and contacts by switching objects on and off, then schedules named calls
 * that switch them back. Tables tie each button or object name to its element and its timed call,
 * and describe registers the calls from those same tables, so a scheduled name arrives with the
 * right index. The machine buttons form a cycle through run and textDone; hammers and toys each
 * return to rest by their own call.
 */
#include "game/activities/playing_area.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/drawable.h"
#include "engine/ui/event_system.h"

namespace game {

using engine::GameObject;
using engine::Ref;

struct PlayingArea::MachineButton {
    const char* name;
    Ref<GameObject> PlayingArea::*button;
    const char* state;
    Ref<GameObject> PlayingArea::*text;
    const char* done;  // hides the text and offers the next button
};

struct PlayingArea::Knock {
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

constexpr std::array<PlayingArea::MachineButton, 3> kMachine = {{
    {"HammerButton1", &PlayingArea::btn1, "machine", &PlayingArea::txt1, "TxtGEtFalse"},
    {"HammerButton2", &PlayingArea::btn2, "machine2", &PlayingArea::txt2, "Txt2GEtFalse"},
    {"HammerButton3", &PlayingArea::btn3, "machine3", &PlayingArea::txt3, "Txt3GEtFalse"},
}};

// Element i of `hammer` hides again by the timed call of name i.
constexpr std::array<const char*, 4> kHammerHides = {"hammerGetfalse", "hammer1GetFalse",
                                                     "hammer2GetFalse", "hammer3GetFalse"};

struct HammerButton {
    const char* name;
    int element;
};

// Element 0 has no button of its own: run shows it with each machine button.
constexpr std::array<HammerButton, 3> kHammers = {{
    {"HammerButton4", 1},
    {"HammerButton5", 2},
    {"HammerButton6", 3},
}};

// Toy names count from 1 and elements from 0: "teddy3" is element 2 and stands up by
// "Teddy2GetFalse". The call for element 0 carries no number.
constexpr std::array<PlayingArea::Knock, 3> kKnocks = {{
    {"hammer2", "teddy3", 2, "Teddy2GetFalse"},
    {"hammer3", "teddy2", 1, "Teddy1GetFalse"},
    {"hammer4", "teddy1", 0, "TeddyGetFalse"},
}};

bool pressed(const char* button) {
    return engine::selectedObjectName() == button;
}

}  // namespace

void PlayingArea::describe(engine::TypeBuilder<PlayingArea>& t) {
    t.field("btn1", &PlayingArea::btn1).field("btn2", &PlayingArea::btn2);
    t.field("btn3", &PlayingArea::btn3).field("machine", &PlayingArea::machine);
    t.field("txt1", &PlayingArea::txt1).field("txt2", &PlayingArea::txt2);
    t.field("txt3", &PlayingArea::txt3);
    t.field("teddy1", &PlayingArea::teddy1).field("teddy2", &PlayingArea::teddy2);
    t.field("hammer", &PlayingArea::hammer);
    t.operation("OnBtnClick", &PlayingArea::OnBtnClick);
    // The loop index is bound to the name, so "Txt2GEtFalse" calls textDone(1); rows of kMachine
    // must therefore stay in turn order.
    for (int i = 0; i < static_cast<int>(kMachine.size()); ++i)
        t.operation(kMachine[i].done, &PlayingArea::textDone, i);
    for (int i = 0; i < static_cast<int>(kHammerHides.size()); ++i)
        t.operation(kHammerHides[i], &PlayingArea::hideHammer, i);
    for (const Knock& k : kKnocks) t.operation(k.standUp, &PlayingArea::standUp, k.element);
}

void PlayingArea::OnBtnClick() {
    for (const MachineButton& b : kMachine)
        if (pressed(b.name)) run(b);
    for (const HammerButton& h : kHammers)
        if (pressed(h.name)) flash(h.element, kHammerFlash);
}

void PlayingArea::run(const MachineButton& b) {
    (this->*b.button)->setActive(false);
    machine->getComponent<engine::Animator>().play(b.state);
    (this->*b.text)->setActive(true);
    // The hammer goes after 0.3 s while the text stays for 6 s, so the two need separate timed
    // calls.
    hammer[0]->setActive(true);
    invoke(b.done, kTextTime);
    invoke(kHammerHides[0], kMachineFlash);
}

void PlayingArea::flash(int element, double seconds) {
    hammer[element]->setActive(true);
    // The name is picked by the same element that was shown, so kHammerHides must keep the order
    // of the hammer list.
    invoke(kHammerHides[element], seconds);
}

// The own name selects the row, so an object not named in kKnocks ignores contacts. Both names
// must match: "hammer2" knocks over "teddy3" but does nothing to "teddy1".
void PlayingArea::contactBegin(GameObject& other) {
    const std::string& own = gameObject().name();
    for (const Knock& k : kKnocks) {
        if (own == k.hammer && other.name() == k.toy) {
            knockOver(k.element);
            invoke(k.standUp, kKnockTime);
        }
    }
}

// The standing look's picture goes; the object stays, and with it the toy's body.
void PlayingArea::knockOver(int toy) {
    teddy1[toy]->getComponent<engine::Image>().setEnabled(false);
    teddy2[toy]->setActive(true);
}

// Undoes knockOver for the same element, so teddy1 and teddy2 must list the toys in the same
// order.
void PlayingArea::standUp(int toy) {
    teddy1[toy]->getComponent<engine::Image>().setEnabled(true);
    teddy2[toy]->setActive(false);
}

// The buttons take turns: the one after the last is the first.
void PlayingArea::textDone(int button) {
    // For button 2, (2 + 1) % 3 is 0, so btn1 appears as txt3 goes.
    const MachineButton& next = kMachine[(button + 1) % kMachine.size()];
    (this->*next.button)->setActive(true);
    (this->*kMachine[button].text)->setActive(false);
}

void PlayingArea::hideHammer(int element) {
    hammer[element]->setActive(false);
}

}  // namespace game
