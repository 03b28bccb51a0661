#pragma once
// The rows of the fittings, one table per kind of row, each in the order the rows are
// tested. A row is a fitting's button name and the actions a press runs, written with the
// small vocabulary below; `Fittings` interprets them. Every row also carries its place in the
// order of tests of the whole handler, so that the tables together hold each row once.

#include <array>
#include <cstdint>
#include <string_view>

namespace game::fittingrows {

// What an action works on. The first five are also the candidates of "only the j-th
// shown" in this order.
enum class Target : std::uint8_t { Close, Open, Open1, Btn1, Btn2, Btn3, Popcorn, Self };

enum class Verb : std::uint8_t {
    None,             // ends an action list
    Show,             // the target
    Hide,             // the target
    EnableAnimator,   // of the target
    DisableAnimator,  // of the target
    PlayState,        // `text` on the animator of `close`
    DisableImage,     // of the target
    DisableButton,    // the UI button of the target
    PlaySound,        // `sound1`
    StopSound,        // `sound1`
    StartMusic,       // the emitter `music`
    StopMusic,        // the emitter `music`
    ShowEight,        // elements 0 to 7 of `items`
    HideEight,        // elements 0 to 7 of `items`
    Later,            // timed call of `text` after `delay` seconds
    // Stepping rows; j is the step.
    ShowStepItem,    // element j - 1 of `items`
    OnlyStepTarget,  // of the first `among` targets only the j-th is shown
    OnlyStepItem,    // of elements 0 to `among` - 1 only element j mod `among` is shown
    ServeLater,      // timed call of "Popcorn<j>true" after `delay` seconds
};

struct Action {
    Verb verb = Verb::None;
    Target target = Target::Close;
    const char* text = nullptr;
    float delay = 0;
    int among = 0;
};

inline constexpr int kMaxActions = 7;
using Actions = std::array<Action, kMaxActions>;

// The vocabulary, as it reads in the tables.
constexpr Action show(Target t) {
    return {.verb = Verb::Show, .target = t};
}
constexpr Action hide(Target t) {
    return {.verb = Verb::Hide, .target = t};
}
constexpr Action enableAnimator(Target t) {
    return {.verb = Verb::EnableAnimator, .target = t};
}
constexpr Action disableAnimator(Target t) {
    return {.verb = Verb::DisableAnimator, .target = t};
}
constexpr Action playState(const char* state) {
    return {.verb = Verb::PlayState, .text = state};
}
constexpr Action disableImage(Target t) {
    return {.verb = Verb::DisableImage, .target = t};
}
constexpr Action disableButton(Target t) {
    return {.verb = Verb::DisableButton, .target = t};
}
constexpr Action later(const char* operation, float delay) {
    return {.verb = Verb::Later, .text = operation, .delay = delay};
}
constexpr Action onlyStepTarget(int among) {
    return {.verb = Verb::OnlyStepTarget, .among = among};
}
constexpr Action onlyStepItem(int among) {
    return {.verb = Verb::OnlyStepItem, .among = among};
}
constexpr Action serveLater(float delay) {
    return {.verb = Verb::ServeLater, .delay = delay};
}
inline constexpr Action kPlaySound{.verb = Verb::PlaySound};
inline constexpr Action kStopSound{.verb = Verb::StopSound};
inline constexpr Action kStartMusic{.verb = Verb::StartMusic};
inline constexpr Action kStopMusic{.verb = Verb::StopMusic};
inline constexpr Action kShowEight{.verb = Verb::ShowEight};
inline constexpr Action kHideEight{.verb = Verb::HideEight};
inline constexpr Action kShowStepItem{.verb = Verb::ShowStepItem};

using enum Target;

struct OneShot {
    int test;
    const char* name;
    Actions actions;
};

struct Animation {
    int test;
    const char* name;
    const char* state;  // played on the animator of `close`
    bool music;         // also starts `music`
};

struct Toggle {
    int test;
    const char* name;
    Actions on;   // step 1
    Actions off;  // step 2, then `count` is back to 0
};

struct Cycle {
    int test;
    const char* name;
    int steps;      // after the last, `count` is back to 0
    Actions every;  // every step
    Actions first;  // step 1 only, after `every`
    Actions later;  // steps 2 and up, after `every`
};

struct FillUp {
    int test;
    const char* name;
    int steps;  // after the last, presses only raise `count`
    Actions step;
};

// The ball machine is a row of its own: it counts without steps.
inline constexpr int kBallMachineTest = 57;
inline constexpr const char* kBallMachine = "Ball Machine";
inline constexpr int kBalls = 10;
inline constexpr float kBallDelay = 3;

inline constexpr float kCurtainLock = 10;  // seconds the curtain's button stays off
inline constexpr float kCarLock = 5;       // and the car icon's
inline constexpr float kPopTime = 3;       // a popcorn serving
inline constexpr int kServings = 7;

// The eighteen dancers of "layer".
inline constexpr int kLayerTest = 81;
inline constexpr const char* kLayer = "layer";
inline constexpr int kDancers = 18;

inline constexpr Actions kHideCloseShowOpen = {hide(Close), show(Open), kPlaySound};
inline constexpr Actions kSideBalloon = {disableImage(Self), kStartMusic, kPlaySound};
inline constexpr Actions kStand = {hide(Close), show(Open), show(Open1), show(Btn1),
                                   show(Btn2),  show(Btn3), kPlaySound};

inline constexpr std::array kOneShots = {
    OneShot{1, "button3", {enableAnimator(Close), hide(Btn1), show(Btn2), show(Open), kPlaySound}},
    OneShot{2, "button4", {disableAnimator(Close), hide(Btn2), show(Btn1), hide(Open), kStopSound}},
    OneShot{3, "firework", {enableAnimator(Close)}},
    OneShot{4, "close", kHideCloseShowOpen},
    OneShot{5, "tooth paste", kHideCloseShowOpen},
    OneShot{6, "madicine", kHideCloseShowOpen},
    OneShot{13, "madicine1", {hide(Open), show(Open1), kPlaySound}},
    OneShot{14, "gift1", {enableAnimator(Close), show(Open), kPlaySound}},
    OneShot{15, "open", {show(Close), hide(Open), kPlaySound}},
    OneShot{16, "combod", {kPlaySound}},
    OneShot{17, "guitar", {kPlaySound}},
    OneShot{18, "drum", {kPlaySound}},
    OneShot{34, "plants", {kStartMusic, kPlaySound}},
    OneShot{42, "scene1", {show(Close), hide(Open), hide(Open1), kPlaySound}},
    OneShot{43, "scene2", {hide(Close), show(Open), hide(Open1), kPlaySound}},
    OneShot{44, "scene3", {hide(Close), hide(Open), show(Open1), kPlaySound}},
    OneShot{60, "big-balon", {disableImage(Self), hide(Open), kStartMusic, kPlaySound}},
    OneShot{61, "side-balon", kSideBalloon},
    OneShot{62, "up-baloon1", kSideBalloon},
    OneShot{63, "up-baloon2", kSideBalloon},
    OneShot{64, "up-baloon3", kSideBalloon},
    OneShot{68, "night", {hide(Close), show(Open), show(Btn1), show(Btn2)}},
    OneShot{69, "day", {show(Close), hide(Open), hide(Btn1), hide(Btn2)}},
    OneShot{70, "Image", {hide(Close), show(Open), hide(Open1), hide(Btn1), kShowEight}},
    OneShot{71, "Image1", {hide(Close), hide(Open), show(Open1), hide(Btn1), kShowEight}},
    OneShot{72, "Image2", {hide(Close), hide(Open), hide(Open1), show(Btn1), kShowEight}},
    OneShot{73, "Image3", {show(Close), hide(Open), hide(Open1), hide(Btn1), kHideEight}},
    OneShot{74, "st1", kStand},
    OneShot{75, "st2", kStand},
    OneShot{76, "colour1", {show(Close), hide(Open), hide(Open1), kPlaySound}},
    OneShot{77, "colour2", {hide(Close), show(Open), hide(Open1), kPlaySound}},
    OneShot{78, "colour3", {hide(Close), hide(Open), show(Open1), kPlaySound}},
    OneShot{79, "ball", {disableImage(Close), show(Open)}},
};

inline constexpr std::array kAnimations = {
    Animation{19, "clock", "clock", false},
    Animation{20, "cemra", "cemra", true},
    Animation{21, "fir1", "fir1", true},
    Animation{22, "fir2", "fir2", true},
    Animation{23, "fir3", "fir3", true},
    Animation{24, "ptaka1", "ptaka1", true},
    Animation{25, "ptaka2", "ptaka2", true},
    Animation{26, "ptaka3", "ptaka3", true},
    Animation{27, "partical", "partical", true},
    Animation{30, "frame", "frame", false},
    Animation{31, "sid-frame", "sid-frame", false},
    Animation{32, "body", "dino", false},
    Animation{33, "lock (1)", "sword", false},
};

inline constexpr Actions kPianoOn = {kStartMusic, kPlaySound};
inline constexpr Actions kPianoOff = {kStopMusic, kStopSound};
inline constexpr Actions kCarOn = {enableAnimator(Close), kPlaySound};
inline constexpr Actions kCarOff = {disableAnimator(Close), kStopSound};
inline constexpr Actions kIconOn = {enableAnimator(Close), kStartMusic, kPlaySound};
inline constexpr Actions kIconOff = {disableAnimator(Close), kStopMusic, kStopSound};

inline constexpr std::array kToggles = {
    Toggle{
        7, "light", {show(Close), show(Open), show(Open1)}, {hide(Close), hide(Open), hide(Open1)}},
    Toggle{11, "piano", kPianoOn, kPianoOff},
    Toggle{28, "door", {playState("door1"), kPlaySound}, {playState("door2"), kPlaySound}},
    Toggle{29, "projectr", {kStartMusic}, {kStopMusic}},
    Toggle{35,
           "main",
           {enableAnimator(Close), show(Open), kPlaySound},
           {disableAnimator(Close), hide(Open), kStopSound}},
    Toggle{36, "car", kCarOn, kCarOff},
    Toggle{37, "kitchen", kCarOn, kCarOff},
    Toggle{38,
           "open- curtain",
           {hide(Close), show(Open), show(Open1), kPlaySound},
           {show(Close), hide(Open), hide(Open1), kPlaySound}},
    Toggle{39, "lights", kCarOn, kCarOff},
    Toggle{40, "icon", kIconOn, kIconOff},
    Toggle{41, "doorbeen1", kIconOn, kIconOff},
    Toggle{45, "door btn", {playState("doors 1"), kPlaySound}, {playState("doors 2"), kPlaySound}},
    Toggle{46, "basen-shower", kPianoOn, kPianoOff},
    Toggle{47, "brn", kPianoOn, kPianoOff},
    Toggle{48, "plant", kPianoOn, kPianoOff},
    Toggle{49, "BTN", {playState("down"), kPlaySound}, {playState("down1"), kPlaySound}},
    Toggle{50, "frame3", {playState("frame1"), kPlaySound}, {playState("frame2"), kPlaySound}},
    Toggle{51, "lock btn", {hide(Open), kPlaySound}, {show(Open)}},
    Toggle{52, "fire stand", {show(Close), kPlaySound}, {hide(Close)}},
    Toggle{53, "frame2", {playState("frame3"), kPlaySound}, {playState("frame4"), kPlaySound}},
    Toggle{
        54,
        "curtain",
        {playState("curtain"), disableButton(Open), later("GetTure", kCurtainLock), kPlaySound},
        {playState("curtain1"), disableButton(Open), later("GetTure", kCurtainLock), kPlaySound}},
    Toggle{55, "ac", {show(Close), kPlaySound}, {hide(Close), kStopSound}},
    Toggle{56, "moon", kCarOn, kCarOff},
    Toggle{67,
           "car icon",
           {playState("car"), disableButton(Open), kPlaySound, later("CarStop1", kCarLock)},
           {playState("car1"), disableButton(Open), kPlaySound, later("CarStop2", kCarLock)}},
};

inline constexpr std::array kCycles = {
    // The shown elements stay shown when the cycle starts again.
    Cycle{8, "cotton-machine", 8, {kShowStepItem, kPlaySound}, {}, {}},
    Cycle{9, "Number Btns", 3, {onlyStepTarget(3), kPlaySound}, {}, {}},
    Cycle{10, "board", 5, {onlyStepTarget(5), kPlaySound}, {}, {}},
    Cycle{66, "stand2", 4, {onlyStepItem(4)}, {kPlaySound}, {kStopSound}},
};

inline constexpr std::array kFillUps = {
    FillUp{12,
           "popcrnmachine",
           kServings,
           {show(Popcorn), disableButton(Self), show(Close), hide(Open), serveLater(kPopTime)}},
    FillUp{58, "baloon", 10, {playState("baloon"), kShowStepItem, kPlaySound}},
    FillUp{59, "baloon-ani", 10, {playState("baloon-ani"), kShowStepItem, kPlaySound}},
    FillUp{65, "Cone", 10, {kShowStepItem, kStartMusic, kPlaySound}},
    FillUp{80, "T-Table", 10, {kShowStepItem, kStartMusic, kPlaySound}},
};

inline constexpr int kRowCount =
    static_cast<int>(kOneShots.size() + kAnimations.size() + kToggles.size() + kCycles.size() +
                     kFillUps.size()) +
    2;  // the ball machine and the dancing row

}  // namespace game::fittingrows
