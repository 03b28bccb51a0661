/*
 * A click is matched by the name of the selected UI object against two tables: a machine row
 * starts the machine and shows its text, a hammer row just shows a hammer, and timed calls by name
 * undo each later. The machine buttons form a ring, since the operation that hides one text also
 * shows the next button, and the third brings back the first. Contacts go through a third table
 * keyed by the object's own name, so only the hammers named there act on them.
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

// A row reaches the button and its text through member pointers, so one constant table serves
// whichever instance is running. The type is declared public because the tables outside the class
// name it.
struct PlayingArea::MachineButton {
    const char* name;
    Ref<GameObject> PlayingArea::*button;
    const char* state;
    Ref<GameObject> PlayingArea::*text;
    const char* done;  // hides the text and offers the next button
};

// `element` is the toy's place in teddy1 and teddy2, one less than the number in its name:
// "teddy3" is element 2. `standUp` must name the operation for that same element, or the knocked
// toy stays down.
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

// `hide` has to switch off the same element of `hammer` that the row shows: "HammerButton4" shows
// element 1 and hammer1GetFalse hides element 1.
struct HammerButton {
    const char* name;
    int element;
    const char* hide;
};

constexpr std::array<HammerButton, 3> kHammers = {{
    {"HammerButton4", 1, "hammer1GetFalse"},
    {"HammerButton5", 2, "hammer2GetFalse"},
    {"HammerButton6", 3, "hammer3GetFalse"},
}};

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
    // The timed calls refer to operations by name, so the strings here must match those in the
    // tables and in run.
    t.operation("OnBtnClick", &PlayingArea::OnBtnClick);
    t.operation("TxtGEtFalse", &PlayingArea::TxtGEtFalse);
    t.operation("Txt2GEtFalse", &PlayingArea::Txt2GEtFalse);
    t.operation("Txt3GEtFalse", &PlayingArea::Txt3GEtFalse);
    t.operation("hammerGetfalse", &PlayingArea::hammerGetfalse);
    t.operation("hammer1GetFalse", &PlayingArea::hammer1GetFalse);
    t.operation("hammer2GetFalse", &PlayingArea::hammer2GetFalse);
    t.operation("hammer3GetFalse", &PlayingArea::hammer3GetFalse);
    t.operation("TeddyGetFalse", &PlayingArea::TeddyGetFalse);
    t.operation("Teddy1GetFalse", &PlayingArea::Teddy1GetFalse);
    t.operation("Teddy2GetFalse", &PlayingArea::Teddy2GetFalse);
}

void PlayingArea::OnBtnClick() {
    for (const MachineButton& b : kMachine)
        if (pressed(b.name)) run(b);
    for (const HammerButton& h : kHammers)
        if (pressed(h.name)) flash(h.element, h.hide, kHammerFlash);
}

void PlayingArea::run(const MachineButton& b) {
    (this->*b.button)->setActive(false);
    machine->getComponent<engine::Animator>().play(b.state);
    (this->*b.text)->setActive(true);
    hammer[0]->setActive(true);
    invoke(b.done, kTextTime);
    invoke("hammerGetfalse", kMachineFlash);
}

void PlayingArea::flash(int element, const char* hide, double seconds) {
    hammer[element]->setActive(true);
    invoke(hide, seconds);
}

void PlayingArea::contactBegin(GameObject& other) {
    const std::string& own = gameObject().name();
    for (const Knock& k : kKnocks) {
        if (own == k.hammer && other.name() == k.toy) {
            knockOver(k.element);
            // This timer belongs to the hammer that made the contact, while the one that hides a
            // flashed hammer belongs to the component that took the click.
            invoke(k.standUp, kKnockTime);
        }
    }
}

// The standing look's picture goes; the object stays, and with it the toy's body.
void PlayingArea::knockOver(int toy) {
    teddy1[toy]->getComponent<engine::Image>().setEnabled(false);
    teddy2[toy]->setActive(true);
}

void PlayingArea::standUp(int toy) {
    teddy1[toy]->getComponent<engine::Image>().setEnabled(true);
    teddy2[toy]->setActive(false);
}

void PlayingArea::TxtGEtFalse() {
    btn2->setActive(true);
    txt1->setActive(false);
}
void PlayingArea::Txt2GEtFalse() {
    btn3->setActive(true);
    txt2->setActive(false);
}
void PlayingArea::Txt3GEtFalse() {
    btn1->setActive(true);
    txt3->setActive(false);
}
void PlayingArea::hammerGetfalse() {
    hammer[0]->setActive(false);
}
void PlayingArea::hammer1GetFalse() {
    hammer[1]->setActive(false);
}
void PlayingArea::hammer2GetFalse() {
    hammer[2]->setActive(false);
}
void PlayingArea::hammer3GetFalse() {
    hammer[3]->setActive(false);
}
void PlayingArea::TeddyGetFalse() {
    standUp(0);
}
void PlayingArea::Teddy1GetFalse() {
    standUp(1);
}
void PlayingArea::Teddy2GetFalse() {
    standUp(2);
}

}  // namespace game
