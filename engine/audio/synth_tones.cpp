// Struck tones: bells, the fanfare and the tone the tune is played with.

#include <array>
#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {

void addTone(std::vector<float>& out, int start, double hz, double seconds, float gain,
             std::span<const Partial> partials, bool wrap) {
    const int size = static_cast<int>(out.size());
    for (const Partial& partial : partials) {
        if (!audible(hz, partial)) continue;
        Ring ring(hz, seconds, gain, partial);
        for (int i = 0; i < ring.frames(); ++i) {
            int at = start + i;
            if (at >= size && !wrap) break;
            at %= size;
            out[at] += ring.next();
        }
    }
}

// A sparkle of three rising bells (C6 E6 G6).
std::vector<float> chime() {
    std::vector<float> out(framesFor(1.6));
    constexpr std::array<int, 3> kNotes{84, 88, 91};
    for (std::size_t i = 0; i < kNotes.size(); ++i)
        addTone(out, framesFor(0.08 * i), midiHz(kNotes[i]), 1.4, 1.0f, kBell);
    finish(out, 0.45f);
    return out;
}

std::vector<float> ding() {
    std::vector<float> out(framesFor(1.2));
    addTone(out, 0, midiHz(88), 1.2, 1.0f, kBell);
    finish(out, 0.5f);
    return out;
}

// "Well done!": a quick C-E-G run into a ringing C major chord.
std::vector<float> tada() {
    std::vector<float> out(framesFor(1.6));
    constexpr std::array<int, 3> kRun{72, 76, 79};
    for (std::size_t i = 0; i < kRun.size(); ++i)
        addTone(out, framesFor(0.1 * i), midiHz(kRun[i]), 0.5, 1.0f, kMusicBox);
    for (int note : {72, 76, 79, 84})
        addTone(out, framesFor(0.3), midiHz(note), 1.3, 0.7f, kMusicBox);
    finish(out, 0.5f);
    return out;
}

}  // namespace engine::synth
