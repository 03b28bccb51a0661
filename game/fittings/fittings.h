#pragma once
// The fittings of the places, the tappable things a child finds there: machines that fill
// up, balloons, lights, doors, curtains, pictures and the dancing row (content's
// `Buttons`). One class serves every fitting's button; the pressed button's name picks its
// row (fitting_rows.h), and the fields bound on the script say which objects that group of
// fittings acts on.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/particles.h"
#include "game/fittings/fitting_rows.h"

namespace game {

class Fittings : public engine::Described<Fittings> {
public:
    static constexpr const char* kTypeName = "Buttons";
    static void describe(engine::TypeBuilder<Fittings>& t);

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
    static void describeRows(engine::TypeBuilder<Fittings>& t);
    // Runs step `step` (1-based) of the row whose actions these are; 0 for a one-shot.
    void run(const fittingrows::Actions& actions, int step);
    void act(const fittingrows::Action& action, int step);
    // Adds the press to `count`: the step it reaches, or 0 when it is outside `steps`.
    int press(int steps);
    engine::GameObject& target(fittingrows::Target t) const;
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
