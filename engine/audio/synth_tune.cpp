// The music of every place: a gentle sixteen-bar tune in C major, about 38 seconds, on a
// music box over a soft bass and quiet chords. Four phrases (a theme, its answer, a
// middle part and the theme again to close) keep an hour of it from wearing thin. Note
// tails that run past the end are folded onto the start, so the loop point has no seam.

#include <algorithm>
#include <array>
#include <memory>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"
#include "engine/audio/tone_score.h"

namespace engine::synth {
namespace {

constexpr double kStep = 0.3;  // an eighth note at 100 beats per minute
constexpr int kRest = 0;
constexpr int kBars = 16;

// MIDI notes, eight eighths a bar; a rest lets the note before it ring.
// clang-format off
constexpr std::array<int, 8 * kBars> kMelody{
    76, 0, 79, 0, 76, 74, 72, 0,     69, 0, 72, 0, 76, 0, 0, 0,       // C   | Am
    77, 0, 81, 0, 79, 77, 76, 0,     74, 0, 67, 0, 71, 0, 74, 0,      // F   | G
    76, 0, 79, 0, 84, 0, 83, 81,     79, 0, 76, 0, 72, 0, 0, 0,       // C   | Am
    74, 0, 77, 0, 71, 0, 74, 0,      72, 0, 0, 0, 67, 0, 0, 0,        // Dm G | C
    81, 0, 81, 79, 77, 0, 81, 0,     79, 0, 0, 77, 76, 0, 74, 0,      // F   | G
    76, 0, 79, 0, 81, 0, 84, 0,      81, 0, 77, 0, 79, 0, 0, 0,       // Em Am | Dm G
    76, 0, 79, 0, 76, 74, 72, 0,     69, 0, 72, 0, 76, 0, 81, 0,      // C   | Am
    77, 0, 76, 0, 74, 0, 71, 0,      72, 0, 0, 0, 0, 0, 0, 0,         // F G | C
};

// Two bass notes a bar, on the first and the third beat.
constexpr std::array<int, 2 * kBars> kBass{
    48, 55,  45, 52,  41, 48,  43, 50,
    48, 55,  45, 52,  50, 43,  48, 43,
    41, 48,  43, 50,  52, 45,  50, 43,
    48, 55,  45, 52,  41, 43,  48, 48,
};

// The chord of each bar, as the two notes over the bass that fill it in.
constexpr std::array<std::array<int, 2>, kBars> kChords{{
    {64, 67}, {60, 64}, {60, 65}, {62, 67},
    {64, 67}, {60, 64}, {62, 65}, {64, 67},
    {60, 65}, {62, 67}, {64, 67}, {62, 65},
    {64, 67}, {60, 64}, {60, 65}, {64, 67},
}};
// clang-format on

constexpr std::array<Partial, 2> kBassTone{{{1, 1}, {2, 0.4f}}};
constexpr std::array<Partial, 2> kPadTone{{{1, 1}, {3, 0.15f}}};

// How long a melody note rings: to the next note, at least an eighth and a half.
double ringFrom(std::size_t step) {
    std::size_t next = step + 1;
    while (next < kMelody.size() && kMelody[next] == kRest) ++next;
    return std::max(1.5, static_cast<double>(next - step)) * kStep + 0.4;
}

// Every note of the tune in the order they are summed: melody, bass, chords.
std::vector<ToneScore::Tone> tones() {
    std::vector<ToneScore::Tone> all;
    for (std::size_t step = 0; step < kMelody.size(); ++step) {
        if (kMelody[step] == kRest) continue;
        all.push_back(
            {framesFor(kStep * step), midiHz(kMelody[step]), ringFrom(step), 1.0f, kMusicBox});
    }
    for (std::size_t half = 0; half < kBass.size(); ++half)
        all.push_back({framesFor(4 * kStep * half), midiHz(kBass[half]), 1.1, 0.55f, kBassTone});
    for (std::size_t bar = 0; bar < kChords.size(); ++bar)
        for (int note : kChords[bar])
            all.push_back({framesFor(8 * kStep * bar), midiHz(note), 2.6, 0.22f, kPadTone});
    return all;
}

int tuneFrames() {
    return framesFor(kStep * kMelody.size());
}

}  // namespace

std::vector<float> tune() {
    std::vector<float> out(tuneFrames());
    for (const ToneScore::Tone& tone : tones())
        addTone(out, tone.start, tone.hz, tone.seconds, tone.gain, tone.partials, true);
    normalize(out, 0.45f);
    return out;
}

// The streamed tune is scaled as tune() normalizes, by the loudest sample of the sum,
// which only the whole sum knows; it is measured once and written down here.
std::shared_ptr<const ToneScore> tuneScore() {
    const std::vector<ToneScore::Tone> all = tones();
    return std::make_shared<const ToneScore>(tuneFrames(), all, 0.45f / kTuneLoudest);
}

}  // namespace engine::synth
