#pragma once
// The engine parts a run of the game is made of, put together in one place for both
// fronts: physics, pointer input, animation, sound and drawing, adopted by the host in
// the order they take their turns, and the play hooks that reach them.

#include <memory>

#include "engine/app/play_hooks.h"

namespace engine {

class EventSystem;
class GameHost;
class SceneRenderer;

enum class Front {
    Headless,  // simulated time, silent sound, drawing only for shots
    Window,    // real time, the speakers, drawing each frame that changed
};

struct EngineParts {
    PlayHooks hooks;  // pointers, ads, sound and shots, for play scripts
    EventSystem* events = nullptr;
    SceneRenderer* renderer = nullptr;  // has no target until a front gives it one
    std::shared_ptr<AudioQuery> audio;
    std::shared_ptr<FrameShooter> shots;
    std::shared_ptr<AdDriver> ads;
};

// The systems live as long as the host; the rest as long as the returned parts.
EngineParts installEngineParts(GameHost& host, Front front);

}  // namespace engine
