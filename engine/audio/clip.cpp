#include "engine/audio/clip.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/tone_score.h"

namespace engine {
namespace {

ClipResult failure(const std::string& path, const std::string& why) {
    return {nullptr, "cannot load sound '" + path + "': " + why};
}

// Runs the WAV's samples through SDL's converter; false, with SDL_GetError set, if it refuses.
// SDL's resampler keeps back the last few hundred frames even when flushed, so the input
// gets a tail of silence and the output is cut back to the true length.
bool toMonoMixRate(const SDL_AudioSpec& wav, Uint8* data, Uint32 bytes, std::vector<float>& out) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 1, kMixRate);
    if (!stream) return false;
    const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    const std::vector<Uint8> tail(static_cast<std::size_t>(frameBytes) * (wav.freq / 10 + 1024),
                                  wav.format == AUDIO_U8 ? 0x80 : 0);
    bool ok = SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 &&
              SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    for (int got = 1; ok && got > 0;) {
        float chunk[4096];
        got = SDL_AudioStreamGet(stream, chunk, sizeof chunk);
        if (got > 0) out.insert(out.end(), chunk, chunk + got / sizeof(float));
        ok = got >= 0;
    }
    SDL_FreeAudioStream(stream);
    const long long frames = bytes / frameBytes;
    out.resize(std::min(out.size(), static_cast<std::size_t>(frames * kMixRate / wav.freq)));
    return ok;
}

}  // namespace

int Clip::frames() const {
    return score ? score->frames() : static_cast<int>(samples.size());
}

ClipResult loadWav(const std::string& path) {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &bytes)) return failure(path, SDL_GetError());
    std::vector<float> samples;
    const bool converted = toMonoMixRate(wav, data, bytes, samples);
    SDL_FreeWAV(data);
    if (!converted) return failure(path, SDL_GetError());
    if (samples.empty()) return failure(path, "it holds no samples");
    return {std::make_shared<const Clip>(Clip{path, std::move(samples)}), {}};
}

}  // namespace engine
