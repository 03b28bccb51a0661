#pragma once
// The script behind the tappable things of the places: machines that fill up, balloons,
// lights, doors, curtains, pictures and the dancing row. One class serves every button;
// the pressed button's name picks its row (button_rows.h), and the fields bound on the
// script say which objects that group of buttons acts on.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/particles.h"
#include "game/items/button_rows.h"

namespace game {

class Buttons : public engine::Described<Buttons> {
public:
    static constexpr const char* kTypeName = "Buttons";
    static void describe(engine::TypeBuilder<Buttons>& t);

    // Bound in the scene editor; the script writes only `count`.
    engine::Ref<engine::GameObject> close;
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::GameObject> open1;
    engine::Ref<engine::GameObject> btn1;
    engine::Ref<engine::GameObject> btn2;
    engine::Ref<engine::GameObject> btn3;
    engine::Ref<engine::GameObject> popcorn;  // shown while the popcorn machine pops
    engine::RefList<engine::GameObject> items;
    engine::RefList<engine::GameObject> item1;  // the dancers of "layer"
    int count = 0;  // presses of the stepping rows, shared by all of them
    engine::Ref<engine::AudioSource> sound1;
    engine::Ref<engine::ParticleSystem> music;  // an emitter, despite the name

    void OnBtnClick();
    // Seconds after a press of the named button at which its row's answer shows: the
    // popcorn's serving and the ball machine's ball come later; 0 for the rest.
    static double answerDelay(std::string_view name);

private:
    static void describeRows(engine::TypeBuilder<Buttons>& t);
    // Runs step `step` (1-based) of the row whose actions these are; 0 for a one-shot.
    void run(const buttonrows::Actions& actions, int step);
    void act(const buttonrows::Action& action, int step);
    // Adds the press to `count`: the step it reaches, or 0 when it is outside `steps`.
    int press(int steps);
    engine::GameObject& target(buttonrows::Target t) const;
    void showOnly(int shown, int among, bool fromItems);
    void ballMachine();
    // Reached by timed calls only: the locked button takes presses again, serving k is
    // done, the rolled ball shows.
    void unlock();
    void serve(int serving);
    void showBall();
    void layer();
};

}  // namespace game
