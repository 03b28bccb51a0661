#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// SDL's audio thread.
void fill(void* pipeline, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<AudioPipeline*>(pipeline)->render(reinterpret_cast<float*>(stream), frames);
}

std::unique_ptr<SdlAudioDevice> noDevice(const char* why) {
    logWarning(std::string("audio: no sound device (") + why + "), playing silently");
    return nullptr;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(AudioPipeline& pipeline) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return noDevice(SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 10 ms: low latency for taps, still safe from underruns
    want.callback = fill;
    want.userdata = &pipeline;
    // No allowed changes: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        std::unique_ptr<SdlAudioDevice> none = noDevice(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return none;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device));
}

// Closing waits for the callback to return, so the pipeline may go right after.
SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
