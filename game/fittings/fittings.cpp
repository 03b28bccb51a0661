/*
 * Turns a press of a named button into the actions of its table row. OnBtnClick looks the selected
 * object's name up in the tables; stepping rows first go through press, which raises the shared
 * count and yields the step, and run then feeds the row's actions to act one at a time. Effects
 * that come later are scheduled by operation name and end in unlock, serve or showBall, so a name
 * used in a row or constant here has to be one that describe registers.
 */
#include "game/fittings/fittings.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/drawable.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace game {

using namespace fittingrows;

namespace {

// Serving k sits at index k - 1. Both describe and the ServeLater action read this array, which
// keeps the registered and the invoked names the same.
constexpr std::array<const char*, kServings> kServingOperations = {
    "Popcorn1true", "Popcorn2true", "Popcorn3true", "Popcorn4true",
    "Popcorn5true", "Popcorn6true", "Popcorn7true"};

constexpr const char* kShowBall = "BallGEtTrue";
constexpr int kEight = 8;

}  // namespace

void Fittings::describe(engine::TypeBuilder<Fittings>& t) {
    t.field("close", &Fittings::close)
        .field("open", &Fittings::open)
        .field("open1", &Fittings::open1)
        .field("btn1", &Fittings::btn1)
        .field("btn2", &Fittings::btn2)
        .field("btn3", &Fittings::btn3)
        .field("popcorn", &Fittings::popcorn)
        .field("items", &Fittings::items)
        .field("item1", &Fittings::item1)
        .field("count", &Fittings::count)
        .range(0, 1000000)
        .field("sound1", &Fittings::sound1)
        .field("music", &Fittings::music);
    t.operation("OnBtnClick", &Fittings::OnBtnClick);
    // Three names, one handler: whichever row set the lock, releasing it means enabling the same
    // button again.
    for (const char* unlock : {"GetTure", "CarStop1", "CarStop2"})
        t.operation(unlock, &Fittings::unlock);
    // The number is bound with the name, so "Popcorn3true" calls serve(3), which shows items[2].
    for (int k = 1; k <= kServings; ++k)
        t.operation(kServingOperations[k - 1], &Fittings::serve, k);
    t.operation(kShowBall, &Fittings::showBall);
    describeRows(t);
}

// For the check: each row a button of that name can press, with the animator states it
// plays on `close`.
void Fittings::describeRows(engine::TypeBuilder<Fittings>& t) {
    const auto row = [&t](const char* name, std::vector<std::string> states) {
        // A row that plays no state on `close` has nothing to check and adds no rule.
        if (states.empty()) return;
        t.rule({.name = name,
                .otherName = name,
                .call = "OnBtnClick",
                .fields = {"close"},
                .animatorField = "close",
                .states = std::move(states)});
    };
    // Gathers the states across all lists of a row; the toggle "door" gives "door1" and "door2".
    const auto statesOf = [](std::initializer_list<const Actions*> lists) {
        std::vector<std::string> states;
        for (const Actions* actions : lists)
            for (const Action& action : *actions)
                if (action.verb == Verb::PlayState) states.emplace_back(action.text);
        return states;
    };
    for (const OneShot& r : kOneShots) row(r.name, statesOf({&r.actions}));
    for (const Animation& r : kAnimations) row(r.name, {r.state});
    for (const Toggle& r : kToggles) row(r.name, statesOf({&r.on, &r.off}));
    for (const Cycle& r : kCycles) row(r.name, statesOf({&r.every, &r.first, &r.later}));
    for (const FillUp& r : kFillUps) row(r.name, statesOf({&r.step}));
    // ballMachine plays a state with the same name as its button, hence the constant given twice.
    row(kBallMachine, {kBallMachine});
}

// Row names all differ, so at most one row answers a press; with nothing selected the
// name is empty and none does.
void Fittings::OnBtnClick() {
    const std::string name = engine::selectedObjectName(runtime());
    if (name.empty()) return;
    // One-shots run with step 0, so their lists must not hold stepping verbs: ShowStepItem would
    // ask for items[-1].
    for (const OneShot& row : kOneShots)
        if (name == row.name) run(row.actions, 0);
    for (const Animation& row : kAnimations) {
        if (name != row.name) continue;
        close->getComponent<engine::Animator>().play(row.state);
        // Rows without the flag never touch `music`, so they work with no emitter bound.
        if (row.music) music->play();
        sound1->play();
    }
    for (const Toggle& row : kToggles) {
        if (name != row.name) continue;
        // From a count of 0 the first press gives 1 and runs `on`; the second gives 2, runs `off`
        // and starts over.
        const int step = press(2);
        if (step == 1) run(row.on, step);
        if (step == 2) {
            run(row.off, step);
            count = 0;
        }
    }
    for (const Cycle& row : kCycles) {
        if (name != row.name) continue;
        const int step = press(row.steps);
        if (step == 0) continue;
        run(row.every, step);
        run(step == 1 ? row.first : row.later, step);
        if (step == row.steps) count = 0;
    }
    for (const FillUp& row : kFillUps) {
        if (name != row.name) continue;
        // Nothing resets the count here, so once the row is full press returns 0 and the actions
        // no longer run.
        if (const int step = press(row.steps)) run(row.step, step);
    }
    if (name == kBallMachine) ballMachine();
    if (name == kLayer) layer();
}

double Fittings::answerDelay(std::string_view name) {
    if (name == kBallMachine) return kBallDelay;
    // The delay is read from the row's own ServeLater action, so a change in the table carries
    // through. Delays of Later actions are left out, since they only release a locked button.
    for (const FillUp& row : kFillUps)
        if (name == row.name)
            for (const Action& action : row.step)
                if (action.verb == Verb::ServeLater) return action.delay;
    return 0;
}

// A reset comes after the last step's actions: a step that ends early on a missing object
// leaves the count where the press put it.
int Fittings::press(int steps) {
    ++count;
    // With 2 steps, counts 1 and 2 come back unchanged, while 3 gives 0 and stays stored as 3.
    return count >= 1 && count <= steps ? count : 0;
}

void Fittings::run(const Actions& actions, int step) {
    for (const Action& action : actions) {
        // Unused places in the fixed-size array default to None and end the list; a full list of
        // seven, such as kStand, ends with the loop instead.
        if (action.verb == Verb::None) return;
        act(action, step);
    }
}

// Self is the object carrying this script and needs no binding; the other targets go through a
// field, so a row may name only those bound on its script.
engine::GameObject& Fittings::target(Target t) const {
    switch (t) {
        case Close:
            return *close;
        case Open:
            return *open;
        case Open1:
            return *open1;
        case Btn1:
            return *btn1;
        case Btn2:
            return *btn2;
        case Btn3:
            return *btn3;
        case Popcorn:
            return *popcorn;
        case Self:
            return gameObject();
    }
    // Reached only by a value outside the enum; it gives the function a result on that path too.
    return gameObject();
}

void Fittings::act(const Action& action, int step) {
    switch (action.verb) {
        case Verb::None:
            return;
        case Verb::Show:
            target(action.target).setActive(true);
            return;
        case Verb::Hide:
            target(action.target).setActive(false);
            return;
        case Verb::EnableAnimator:
            target(action.target).getComponent<engine::Animator>().setEnabled(true);
            return;
        case Verb::DisableAnimator:
            target(action.target).getComponent<engine::Animator>().setEnabled(false);
            return;
        case Verb::PlayState:
            close->getComponent<engine::Animator>().play(action.text);
            return;
        case Verb::DisableImage:
            target(action.target).getComponent<engine::Image>().setEnabled(false);
            return;
        case Verb::DisableButton:
            target(action.target).getComponent<engine::Button>().setEnabled(false);
            return;
        case Verb::PlaySound:
            sound1->play();
            return;
        case Verb::StopSound:
            sound1->stop();
            return;
        case Verb::StartMusic:
            music->play();
            return;
        case Verb::StopMusic:
            music->stop();
            return;
        case Verb::ShowEight:
        case Verb::HideEight:
            // One loop serves both verbs, the comparison being true only for ShowEight. `items`
            // needs at least eight entries.
            for (int i = 0; i < kEight; ++i) items[i]->setActive(action.verb == Verb::ShowEight);
            return;
        case Verb::Later:
            invoke(action.text, action.delay);
            return;
        case Verb::ShowStepItem:
            items[step - 1]->setActive(true);
            return;
        case Verb::OnlyStepTarget:
            showOnly(step - 1, action.among, false);
            return;
        case Verb::OnlyStepItem:
            // The last step wraps to element 0: with four elements, steps 1, 2, 3 and 4 show items
            // 1, 2, 3 and 0.
            showOnly(step % action.among, action.among, true);
            return;
        case Verb::ServeLater:
            // press keeps the step within 1 to kServings for this row, which matches the array's
            // bounds.
            invoke(kServingOperations.at(step - 1), action.delay);
            return;
    }
}

// In order, each of the first `among` candidates is shown exactly when it is the one.
void Fittings::showOnly(int shown, int among, bool fromItems) {
    for (int i = 0; i < among; ++i) {
        // The index is cast straight to a Target, so the order of the enum's first entries decides
        // which object each step shows: step 2 gives index 1, Open.
        engine::GameObject& o = fromItems ? *items[i] : target(static_cast<Target>(i));
        o.setActive(i == shown);
    }
}

// Counts without steps: each press rolls a ball that the timed call puts on show, and the
// ball it shows is the one the count has reached by then.
void Fittings::ballMachine() {
    ++count;
    close->getComponent<engine::Animator>().play(kBallMachine);
    sound1->play();
    invoke(kShowBall, kBallDelay);
}

void Fittings::showBall() {
    // The count is read now, not at the press: after two first presses a second apart, both calls
    // find 2 and show items[1]. Past the tenth ball nothing more appears.
    if (count >= 1 && count <= kBalls) items[count - 1]->setActive(true);
}

void Fittings::layer() {
    for (int i = 0; i < kDancers; ++i) {
        engine::GameObject& dancer = *item1[i];
        // Dancers not on show keep their animator as it was. `item1` needs an entry for each of
        // the eighteen.
        if (dancer.activeInHierarchy()) dancer.getComponent<engine::Animator>().setEnabled(true);
    }
}

// The curtain's and the car icon's rows lock `open`'s button for a while.
void Fittings::unlock() {
    open->getComponent<engine::Button>().setEnabled(true);
}

// Serving k is done: the popcorn stops popping, the machine opens and takes presses again.
void Fittings::serve(int serving) {
    popcorn->setActive(false);
    // The press had disabled this button, so no second serving could start while this one was
    // popping.
    gameObject().getComponent<engine::Button>().setEnabled(true);
    close->setActive(false);
    open->setActive(true);
    items[serving - 1]->setActive(true);
}

}  // namespace game
