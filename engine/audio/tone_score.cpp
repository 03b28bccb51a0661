/*
 * Plays a looping score as a sum of rings, one for each audible partial of its tones. The
 * constructor lists them by start frame and winds forward those that outlast the score, so that
 * even the first pass begins with the tails of a pass before it. ToneCursor does the rendering,
 * for render as for a voice: start must come before next, and the cursor holds a bare pointer, so
 * the score has to stay alive while it plays.
 */
#include "engine/audio/tone_score.h"

#include <algorithm>

namespace engine {

ToneScore::ToneScore(int frames, std::span<const Tone> tones, float scale)
    : frames_(frames), scale_(scale) {
    int order = 0;
    std::vector<synth::Ring> tails;
    std::vector<int> tailAges;
    for (const Tone& tone : tones) {
        for (const synth::Partial& partial : tone.partials) {
            if (!synth::audible(tone.hz, partial)) continue;
            const Ringing ringing{order++, synth::Ring(tone.hz, tone.seconds, tone.gain, partial)};
            onsets_.push_back({tone.start, ringing});
            if (tone.start + ringing.ring.frames() <= frames) continue;
            atStart_.push_back(ringing);
            tails.push_back(ringing.ring);
            // A tone at frame 90 of 100 has rung for 10 frames when the loop comes round.
            tailAges.push_back(frames - tone.start);
        }
    }
    synth::Ring::skip(tails, tailAges);
    for (std::size_t i = 0; i < tails.size(); ++i) atStart_[i].ring = tails[i];
    // Stable, so overtones with the same start stay in summing order.
    std::stable_sort(onsets_.begin(), onsets_.end(),
                     [](const Onset& a, const Onset& b) { return a.start < b.start; });
}

std::vector<float> ToneScore::render() const {
    std::vector<float> out(frames_);
    ToneCursor cursor;
    cursor.start(*this);
    for (float& s : out) s = cursor.next();
    return out;
}

void ToneCursor::start(const ToneScore& score) {
    score_ = &score;
    position_ = 0;
    onset_ = 0;
    count_ = 0;
    for (const ToneScore::Ringing& tail : score.atStart_) add(tail);
}

float ToneCursor::next() {
    const ToneScore& score = *score_;
    // What still rings is kept over the wrap; atStart_ serves only the first pass.
    if (position_ == score.frames_) {
        position_ = 0;
        onset_ = 0;
    }
    while (onset_ < score.onsets_.size() && score.onsets_[onset_].start == position_)
        add(score.onsets_[onset_++].ringing);
    // Summed in the score's order, as adding tone after tone into one clip would.
    float sum = 0;
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        ToneScore::Ringing& ringing = ringing_[i];
        sum += ringing.ring.next();
        if (ringing.ring.done()) continue;
        if (kept != i) ringing_[kept] = ringing;
        ++kept;
    }
    count_ = kept;
    ++position_;
    return sum * score.scale_;
}

// Kept in order; a score with more at once than there is room for loses the newest.
void ToneCursor::add(const ToneScore::Ringing& ringing) {
    if (count_ == kMaxRinging) return;
    int at = count_;
    // A ring of order 2 goes in front of a sounding order 5, though it came later.
    while (at > 0 && ringing_[at - 1].order > ringing.order) {
        ringing_[at] = ringing_[at - 1];
        --at;
    }
    ringing_[at] = ringing;
    ++count_;
}

}  // namespace engine
