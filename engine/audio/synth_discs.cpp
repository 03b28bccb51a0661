// The four discs of the music room's player, each a short loop of its own: a march on a
// music box, a lullaby on bells, a dance on a xylophone and a slow tune on a marimba over
// a plucked bass. Kept as notes and rendered as they play, like the place music; each is
// made only when its disc is first put on.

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

constexpr int kRest = 0;

constexpr std::array<Partial, 3> kBarTone{{{1, 1}, {3, 0.35f}, {6.27, 0.1f}}};
constexpr std::array<Partial, 2> kMarimba{{{1, 1}, {4, 0.2f}}};
constexpr std::array<Partial, 3> kPluck{{{1, 1}, {2, 0.5f}, {3, 0.2f}}};

// One voice of a disc: a note (MIDI, or a rest) every `step` seconds, each ringing for
// `ring` seconds.
struct Line {
    std::span<const int> notes;
    double step;
    double ring;
    float gain;
    std::span<const Partial> partials;
};

// clang-format off
// Disc 1: a march in C, two bars of eight eighths repeated with a new ending.
constexpr std::array<int, 32> kMarch{
    72, 0, 76, 0, 79, 0, 76, 0,   77, 0, 81, 0, 79, 77, 76, 74,
    72, 0, 76, 0, 79, 0, 84, 0,   83, 79, 77, 74, 72, 0, 0, 0};
constexpr std::array<int, 8> kMarchBass{48, 55, 53, 55, 48, 55, 43, 48};
// Disc 2: a lullaby in F, three beats a bar.
constexpr std::array<int, 24> kLullaby{
    72, 0, 69,   70, 72, 74,   72, 0, 65,   67, 69, 70,
    69, 0, 65,   67, 0, 64,    65, 0, 0,    0, 0, 0};
constexpr std::array<int, 8> kLullabyBass{53, 58, 53, 48, 53, 48, 53, 53};
// Disc 3: a quick dance in G.
constexpr std::array<int, 32> kDance{
    79, 83, 86, 83, 79, 83, 86, 0,   88, 86, 84, 83, 81, 0, 78, 0,
    79, 83, 86, 91, 88, 86, 84, 83,  81, 78, 74, 78, 79, 0, 0, 0};
constexpr std::array<int, 8> kDanceBass{43, 50, 48, 50, 43, 50, 50, 43};
// Disc 4: a slow tune on the five notes of A minor's pentatonic scale.
constexpr std::array<int, 16> kSlow{
    69, 72, 74, 76,   79, 76, 74, 0,   72, 74, 72, 69,   67, 69, 0, 0};
constexpr std::array<int, 8> kSlowBass{45, 45, 48, 43, 41, 43, 45, 45};
// clang-format on

struct Disc {
    Line melody;
    Line bass;
};

const std::array<Disc, 4> kDiscs{{
    {{kMarch, 0.2, 0.7, 1.0f, kMusicBox}, {kMarchBass, 0.8, 0.9, 0.5f, kPluck}},
    {{kLullaby, 0.4, 2.0, 0.9f, kBell}, {kLullabyBass, 1.2, 1.6, 0.45f, kPluck}},
    {{kDance, 0.16, 0.5, 1.0f, kBarTone}, {kDanceBass, 0.64, 0.6, 0.5f, kPluck}},
    {{kSlow, 0.45, 1.2, 1.0f, kMarimba}, {kSlowBass, 0.9, 1.4, 0.55f, kPluck}},
}};

void addLine(std::vector<ToneScore::Tone>& tones, const Line& line) {
    for (std::size_t i = 0; i < line.notes.size(); ++i) {
        if (line.notes[i] == kRest) continue;
        tones.push_back({framesFor(line.step * static_cast<double>(i)), midiHz(line.notes[i]),
                         line.ring, line.gain, line.partials});
    }
}

}  // namespace

// Scaled to the loudest sample of one pass: a few milliseconds, once, when first played.
std::shared_ptr<const ToneScore> discScore(int disc) {
    const Disc& d = kDiscs[static_cast<std::size_t>(disc)];
    const int frames = framesFor(d.melody.step * static_cast<double>(d.melody.notes.size()));
    std::vector<ToneScore::Tone> tones;
    addLine(tones, d.melody);
    addLine(tones, d.bass);
    const std::vector<float> once = ToneScore(frames, tones, 1.0f).render();
    float loudest = 0;
    for (float s : once) loudest = std::max(loudest, std::fabs(s));
    return std::make_shared<const ToneScore>(frames, tones, 0.45f / loudest);
}

}  // namespace engine::synth
