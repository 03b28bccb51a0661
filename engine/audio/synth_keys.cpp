// The voices of the music room's keyboards beside the piano: a xylophone's struck bar and
// a hand bell, both played by note name ("xylophone C5", "bell G5"). Each note is kept as
// the struck tone it is and rendered as it plays: two keyboards of clips would be
// megabytes held for the whole run.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"
#include "engine/audio/tone_score.h"

namespace engine::synth {

namespace {

// A tuned bar rings its fundamental and the twelfth above (three times it), then a weak
// inharmonic mode; all of it dies within half a second.
constexpr std::array<Partial, 3> kBar{{{1, 1}, {3, 0.4f}, {6.27, 0.12f}}};

// A bell's overtones fall between the harmonics.
constexpr std::array<Partial, 4> kHandBell{{{1, 1}, {2.76, 0.45f}, {4.1, 0.2f}, {5.4, 0.12f}}};

// One struck tone, as long as it rings, its loudest sample at `peak`.
std::shared_ptr<const ToneScore> struck(double hz, double seconds,
                                        std::span<const Partial> partials, float peak) {
    const std::array<ToneScore::Tone, 1> tone{{{0, hz, seconds, 1.0f, partials}}};
    const int frames = framesFor(seconds);
    const std::vector<float> once = ToneScore(frames, tone, 1.0f).render();
    float loudest = 0;
    for (float s : once) loudest = std::max(loudest, std::fabs(s));
    return std::make_shared<const ToneScore>(frames, tone, peak / loudest);
}

}  // namespace

std::shared_ptr<const ToneScore> xylophone(double hz) {
    return struck(hz, 0.8, kBar, 0.5f);
}

std::shared_ptr<const ToneScore> bell(double hz) {
    return struck(hz, 1.8, kHandBell, 0.4f);
}

}  // namespace engine::synth
