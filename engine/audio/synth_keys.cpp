// The voices of the music room's keyboards beside the piano: a xylophone's struck bar and
// a hand bell, both played by note name ("xylophone C5", "bell G5").

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {

namespace {

// A tuned bar rings its fundamental and the twelfth above (three times it), then a weak
// inharmonic mode; all of it dies within half a second. The mallet adds a dry tick.
constexpr std::array<Partial, 3> kBar{{{1, 1}, {3, 0.4f}, {6.27, 0.12f}}};

// A bell's overtones fall between the harmonics; it rings on for seconds.
constexpr std::array<Partial, 4> kHandBell{{{1, 1}, {2.76, 0.45f}, {4.1, 0.2f}, {5.4, 0.12f}}};

}  // namespace

// Clips are kept once made: each lasts as long as it is heard and no longer.
std::vector<float> xylophone(double hz) {
    std::vector<float> out(framesFor(0.6));
    addTone(out, 0, hz, 0.8, 1.0f, kBar);
    Noise noise(static_cast<std::uint32_t>(hz * 10));
    LowPass soften(4000);
    for (int i = 0; i < framesFor(0.006); ++i)
        out[i] += 0.15f * soften(noise.next()) * envelope(timeAt(i), 0.0003, 0.0015);
    finish(out, 0.5f);
    return out;
}

std::vector<float> bell(double hz) {
    std::vector<float> out(framesFor(1.8));
    addTone(out, 0, hz, 4.0, 1.0f, kHandBell);
    // Damped by hand over its last moments rather than ringing on in memory.
    const int damp = framesFor(0.4), from = static_cast<int>(out.size()) - damp;
    for (int i = 0; i < damp; ++i)
        out[from + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kTwoPi * 0.5 * i / damp));
    finish(out, 0.4f);
    return out;
}

}  // namespace engine::synth
