// A cheerful eight-second melody in C major over a walking bass. Note tails that run
// past the end are folded onto the start, so the loop point has no seam.

#include <array>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {
namespace {

constexpr double kStep = 0.25;  // an eighth note at 120 beats per minute
constexpr int kRest = 0;

// MIDI notes, one per eighth; four bars: C, F, G, C.
constexpr std::array<int, 32> kMelody{72, 76, 79, 76, 72, 76,    79,    kRest,  //
                                      81, 79, 77, 76, 74, 76,    77,    kRest,  //
                                      74, 77, 79, 83, 81, 79,    77,    74,     //
                                      76, 74, 72, 67, 72, kRest, kRest, kRest};

// One per quarter note.
constexpr std::array<int, 16> kBass{48, 55, 48, 55, 41, 48, 41, 48, 43, 50, 43, 50, 48, 43, 48, 55};

constexpr std::array<Partial, 2> kBassTone{{{1, 1}, {2, 0.4f}}};

}  // namespace

std::vector<float> tune() {
    std::vector<float> out(framesFor(kStep * kMelody.size()));
    for (std::size_t step = 0; step < kMelody.size(); ++step) {
        if (kMelody[step] == kRest) continue;
        addTone(out, framesFor(kStep * step), midiHz(kMelody[step]), 0.9, 1.0f, kMusicBox, true);
    }
    for (std::size_t beat = 0; beat < kBass.size(); ++beat)
        addTone(out, framesFor(2 * kStep * beat), midiHz(kBass[beat]), 0.6, 0.6f, kBassTone, true);
    normalize(out, 0.45f);
    return out;
}

}  // namespace engine::synth
