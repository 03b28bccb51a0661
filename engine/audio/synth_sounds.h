#pragma once
// The generators behind synthesize(); each returns mono samples at kMixRate.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/struck_tone.h"

namespace engine {
class ToneScore;
}

namespace engine::synth {

std::vector<float> piano(double hz);
std::vector<float> drum();
std::vector<float> kick();
std::vector<float> tom();
std::vector<float> bongo();
std::vector<float> hihat();
std::vector<float> snare();
std::vector<float> cymbal();
std::vector<float> click();
std::vector<float> pop();
std::vector<float> chime();
std::vector<float> ding();
std::vector<float> whoosh();
std::vector<float> swoosh();
std::vector<float> splash();
std::vector<float> munch();
std::vector<float> boing();
std::vector<float> tada();
std::vector<float> giggle();  // the voices, pitched per character by their sources
std::vector<float> mmm();
std::vector<float> whee();
std::vector<float> roar();
std::vector<float> tune();  // whole, as tuneScore() streams it

// The tune as notes, rendered as it plays (a ToneCursor), sample for sample what tune() holds.
std::shared_ptr<const ToneScore> tuneScore();
// A struck bar and a hand bell, as notes.
std::shared_ptr<const ToneScore> xylophone(double hz);
std::shared_ptr<const ToneScore> bell(double hz);

// The loop of disc 0..3 of the disc player, as notes.
std::shared_ptr<const ToneScore> discScore(int disc);

// The loudest sample of the tune's notes summed, before scaling.
inline constexpr float kTuneLoudest = 0x1.04bfbap+1f;  // 2.0371010

inline constexpr std::array<Partial, 3> kMusicBox{{{1, 1}, {2, 0.25f}, {3, 0.08f}}};
inline constexpr std::array<Partial, 3> kBell{{{1, 1}, {2.76, 0.35f}, {5.4, 0.12f}}};

// Adds a struck tone into `out` from frame `start`, ringing for about `seconds`.
// With `wrap` the tail continues at the start of `out`, for sounds that loop.
void addTone(std::vector<float>& out, int start, double hz, double seconds, float gain,
             std::span<const Partial> partials, bool wrap = false);

}  // namespace engine::synth
