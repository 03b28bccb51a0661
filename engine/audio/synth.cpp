/*
 * Turns a sound name into a clip. A name is tried as a piano note, then as a voice and a note
 * split by a space, then against the effect table. Piano notes and effects with a make function
 * are rendered to samples at once, while key voices and effects with a score keep that score for
 * playback. The effect names in the error text come from the same table the lookup walks.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/synth_sounds.h"
#include "engine/audio/tone_score.h"

namespace engine {
namespace {

// An entry fills either make or score; score is tested first, so make may be null only when score
// is set.
struct Effect {
    std::string_view name;
    std::vector<float> (*make)();
    std::shared_ptr<const ToneScore> (*score)() = nullptr;  // instead of make, for music
};

// The disc player's loops, one operation per disc for the table.
template <int Disc>
std::shared_ptr<const ToneScore> disc() {
    return synth::discScore(Disc);
}

// The size is written out, so a new sound needs the count raised with it; the order here is also
// the order of effectNames and of the error text.
constexpr std::array<Effect, 26> kEffects{{
    {"drum", synth::drum},       {"kick", synth::kick},       {"tom", synth::tom},
    {"bongo", synth::bongo},     {"hihat", synth::hihat},     {"snare", synth::snare},
    {"cymbal", synth::cymbal},   {"click", synth::click},     {"pop", synth::pop},
    {"chime", synth::chime},     {"ding", synth::ding},       {"whoosh", synth::whoosh},
    {"swoosh", synth::swoosh},   {"splash", synth::splash},   {"munch", synth::munch},
    {"boing", synth::boing},     {"tada", synth::tada},       {"giggle", synth::giggle},
    {"mmm", synth::mmm},         {"whee", synth::whee},       {"tune", nullptr, synth::tuneScore},
    {"roar", synth::roar},       {"disc1", nullptr, disc<0>}, {"disc2", nullptr, disc<1>},
    {"disc3", nullptr, disc<2>}, {"disc4", nullptr, disc<3>},
}};

struct KeyVoice {
    std::string_view name;
    std::shared_ptr<const ToneScore> (*score)(double hz);
};

constexpr std::array<KeyVoice, 2> kKeyVoices{
    {{"xylophone", synth::xylophone}, {"bell", synth::bell}}};

// The size follows kKeyVoices but the names are listed by hand: a third voice needs its name added
// here, or its entry stays empty.
constexpr std::array<std::string_view, kKeyVoices.size()> kKeyVoiceNames{kKeyVoices[0].name,
                                                                         kKeyVoices[1].name};

// "xylophone C5": the voice and the note's frequency.
std::optional<std::pair<const KeyVoice*, float>> keyNote(std::string_view name) {
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::optional<float> hz = noteFrequency(name.substr(space + 1));
    if (!hz) return std::nullopt;
    for (const KeyVoice& voice : kKeyVoices)
        if (voice.name == name.substr(0, space)) return std::pair{&voice, *hz};
    return std::nullopt;
}

constexpr std::array<std::string_view, kEffects.size()> kEffectNames = [] {
    std::array<std::string_view, kEffects.size()> names{};
    for (std::size_t i = 0; i < kEffects.size(); ++i) names[i] = kEffects[i].name;
    return names;
}();

// Semitones of each letter above C.
int letterSemitone(char letter) {
    // Indexed from A while semitones count from C, so A is 9 and B is 11; other characters, lower
    // case included, give -1.
    constexpr std::array<int, 7> kFromA{9, 11, 0, 2, 4, 5, 7};
    return letter >= 'A' && letter <= 'G' ? kFromA[letter - 'A'] : -1;
}

std::string unknownName(std::string_view name) {
    std::string error = "unknown sound '";
    error.append(name).append(
        "'; valid names are piano notes C1..B7 such as C4, F#3 or Bb5, the same after a voice"
        " (xylophone C5, bell G5), or one of");
    for (std::string_view effect : kEffectNames) error.append(" ").append(effect);
    return error;
}

}  // namespace

std::optional<float> noteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    const int semitone = letterSemitone(name[0]);
    if (semitone < 0) return std::nullopt;
    int accidental = 0;
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') return std::nullopt;
        accidental = name[1] == '#' ? 1 : -1;
    }
    const char octave = name.back();
    if (octave < '1' || octave > '7') return std::nullopt;
    // MIDI numbering puts C4 at 12 * 5 + 0 = 60 and A4 at 69, which is 440 Hz. Accidentals may
    // cross an octave: Cb4 gives 59, the same as B3.
    const int midi = 12 * (octave - '0' + 1) + semitone + accidental;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

std::span<const std::string_view> effectNames() {
    return kEffectNames;
}

std::span<const std::string_view> keyVoiceNames() {
    return kKeyVoiceNames;
}

// Must accept the same three kinds of name as synthesize, so a kind added there has to be added
// here.
bool isSynthName(std::string_view name) {
    return noteFrequency(name) || keyNote(name) ||
           std::find(kEffectNames.begin(), kEffectNames.end(), name) != kEffectNames.end();
}

ClipResult synthesize(std::string_view name) {
    Clip clip{std::string(name), {}, nullptr};
    if (const std::optional<float> hz = noteFrequency(name)) {
        clip.samples = synth::piano(*hz);
    } else if (const auto key = keyNote(name)) {
        clip.score = key->first->score(key->second);
    } else {
        for (const Effect& effect : kEffects) {
            if (effect.name != name) continue;
            if (effect.score) {
                clip.score = effect.score();
            } else {
                clip.samples = effect.make();
            }
        }
    }
    // A name that matched nothing leaves the clip without samples or score, so zero frames stands
    // for an unknown name; a new sound must yield at least one frame.
    if (clip.frames() == 0) return {nullptr, unknownName(name)};
    return {std::make_shared<const Clip>(std::move(clip)), {}};
}

}  // namespace engine
