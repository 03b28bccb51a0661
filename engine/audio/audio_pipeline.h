#pragma once
// What the main thread and the audio thread share: the two queues and the mixer.

#include "engine/audio/command_queue.h"
#include "engine/audio/mixer.h"

namespace engine {

struct AudioPipeline {
    CommandQueue commands;
    ReleaseQueue released;
    Mixer mixer{released};

    // Audio side: applies what the main thread queued, then mixes. Zero frames only
    // applies the commands.
    void render(float* stereoOut, int frames) {
        Command command;
        while (commands.pop(command)) mixer.apply(command);
        mixer.mix(stereoOut, frames);
    }
};

}  // namespace engine
