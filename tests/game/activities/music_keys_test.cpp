// The shipped music room's keyboards, heard through the clips their managers bind: every
// keyboard plays a major scale from a C, in tune, and each in a voice of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/tone_score.h"
#include "game/activities/music_instruments.h"
#include "place_fixture.h"
#include "tests/engine/audio/spectrum.h"

namespace gametest {
namespace {

constexpr const char* kRoom = "Canvas/Front/Instruments";

struct Keyboard {
    const char* name;
    const char* manager;  // below the instruments
    std::size_t keys;     // the Pianofx elements its rows play
    friend void PrintTo(const Keyboard& k, std::ostream* out) { *out << k.name; }
};

const Keyboard kPiano{"piano", "", 8};
const Keyboard kBells{"bells", "/Keyboards/Bells", 11};
const Keyboard kXylophone{"xylophone", "/Keyboards/Xylophone", 11};

// What the mixer plays of a clip: a score rendered once through, or the samples.
std::vector<float> samples(const std::string& clip) {
    const ClipResult made = synthesize(clip);
    EXPECT_TRUE(made) << made.error;
    if (!made) return {};
    return made.clip->score ? made.clip->score->render() : made.clip->samples;
}

class ShippedKeys : public PlaceTest, public ::testing::WithParamInterface<Keyboard> {
protected:
    ShippedKeys() {
        loadShipped("Music-scene");
        frames(1);
    }
    std::vector<std::string> clips(const Keyboard& k) {
        return find(std::string(kRoom) + k.manager).getComponent<game::MusicInstruments>().Pianofx;
    }
};

// Semitones above middle C of the strongest frequency of the key's first 0.2 s.
double semitonesOf(const std::vector<float>& s) {
    const double hz = engine::testing::strongestBetween(s, kMixRate / 50, kMixRate / 5, 150, 2500);
    return 12 * std::log2(hz / 261.626);
}

TEST_P(ShippedKeys, PlayAMajorScaleFromACInTune) {
    const Keyboard& k = GetParam();
    const std::vector<std::string> names = clips(k);
    ASSERT_GE(names.size(), k.keys);
    constexpr int kSteps[] = {2, 2, 1, 2, 2, 2, 1};
    int expected = 0;
    for (std::size_t i = 0; i < k.keys; ++i) {
        const double measured = semitonesOf(samples(names[i]));
        if (i == 0) {
            expected = static_cast<int>(std::lround(measured));
            EXPECT_EQ(((expected % 12) + 12) % 12, 0) << names[i] << " is no C";
        }
        EXPECT_NEAR(measured, expected, 0.1) << k.name << " key " << i + 1 << ": " << names[i];
        expected += kSteps[i % 7];
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboards, ShippedKeys, ::testing::Values(kPiano, kBells, kXylophone),
                         [](const auto& test) { return std::string(test.param.name); });

// The same C on each keyboard: the piano's octave overtone, the bell's overtone between
// the harmonics, the bar that is soon still.
TEST_F(PlaceTest, TheKeyboardsOfTheMusicRoomSpeakInVoicesOfTheirOwn) {
    loadShipped("Music-scene");
    frames(1);
    auto firstClip = [&](const Keyboard& k) {
        const auto& fx =
            find(std::string(kRoom) + k.manager).getComponent<game::MusicInstruments>().Pianofx;
        const std::string name = fx.at(k.keys == 8 ? 7 : 0);  // the piano's C5, the others' first
        return samples(name);
    };
    struct Heard {
        double octave, bellish, left;
    };
    auto hear = [](std::vector<float> s) {
        using engine::testing::levelAt;
        s.resize(std::max(s.size(), static_cast<std::size_t>(kMixRate)));  // silence after
        const double hz = 523.25, early = levelAt(s, kMixRate / 50, kMixRate / 5, hz);
        return Heard{levelAt(s, kMixRate / 50, kMixRate / 5, 2 * hz) / early,
                     levelAt(s, kMixRate / 50, kMixRate / 5, 2.76 * hz) / early,
                     levelAt(s, kMixRate / 2, kMixRate / 5, hz) / early};
    };
    const Heard piano = hear(firstClip(kPiano)), bells = hear(firstClip(kBells)),
                xylophone = hear(firstClip(kXylophone));
    EXPECT_GT(piano.octave, 5 * bells.octave);
    EXPECT_GT(piano.octave, 5 * xylophone.octave);
    EXPECT_GT(bells.bellish, 5 * piano.bellish);
    EXPECT_GT(bells.bellish, 5 * xylophone.bellish);
    EXPECT_GT(piano.left, 1.5 * xylophone.left);
}

}  // namespace
}  // namespace gametest
