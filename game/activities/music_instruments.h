#pragma once
// The music room's instruments: seven drums and cymbals and three keyboards, all UI
// buttons that call ONBTNdrum, told apart by the selected-button name. A drum plays its
// animation, its sound and a burst of notes; a key of the first keyboard is drawn pressed
// for 0.2 s while its note sounds; the keys of the other two keyboards only sound.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/render/particles.h"

namespace game {

class MusicInstruments : public engine::Described<MusicInstruments> {
public:
    static constexpr const char* kTypeName = "MusicManager";
    static void describe(engine::TypeBuilder<MusicInstruments>& t);
    struct Drum;  // a row of the drum table
    struct Key;   // a row of the keyboards that only sound

    // Element i of drum, drumsound, music and musicalnote is one instrument.
    engine::RefList<engine::GameObject> drum;
    std::vector<std::string> drumsound;
    engine::RefList<engine::AudioSource> music;
    engine::RefList<engine::ParticleSystem> musicalnote;
    // Element i of Btns, Press, Piano and Pianofx is one key.
    engine::RefList<engine::GameObject> Btns;
    engine::RefList<engine::GameObject> Press;
    std::vector<std::string> Pianofx;
    engine::RefList<engine::AudioSource> Piano;

    void ONBTNdrum();

private:
    void strike(const Drum& row);
    void pressKey(int element);
    void sound(int source, int clip);
    void rest(int element);  // by timed call: the pressed key is drawn at rest again
};

}  // namespace game
