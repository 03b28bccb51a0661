#include "engine/app/engine_parts.h"

#include "engine/ads/ad_play_driver.h"
#include "engine/ads/local_ad_network.h"
#include "engine/app/frame_shots.h"
#include "engine/app/game_host.h"
#include "engine/audio/audio_query.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/animation_system.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/event_system.h"

namespace engine {

EngineParts installEngineParts(GameHost& host, Front front) {
    EngineParts parts;
    // The ad network first: what it hands the main loop runs before physics and input.
    // Headless, its clock is the simulated one, so a load reports in the same frame
    // every run.
    auto ads = std::make_shared<LocalAdNetwork>(LocalAdOptions{
        .clock = front == Front::Window ? NetworkClock::Realtime : NetworkClock::Stepped,
        .familyProfile = host.settings().familyProfile,
        .network = &host.network()});
    host.adopt(ads);
    parts.ads = std::make_shared<AdPlayDriver>(*ads);
    parts.hooks.ads = parts.ads.get();
    host.adopt(std::make_shared<PhysicsWorld>());

    auto events = std::make_shared<EventSystem>();
    host.adopt(events);
    parts.events = events.get();
    parts.hooks.pointers = events.get();

    // Animation first: a clip's event may start a sound that the audio mixes this frame.
    host.adopt(std::make_shared<AnimationSystem>(host.scenes().root()));
    const AudioOutput output = front == Front::Window ? AudioOutput::Speakers : AudioOutput::Silent;
    host.adopt(std::make_shared<AudioSystem>(output, host.scenes().root()));
    parts.audio = std::make_shared<AudioSourceQuery>();
    parts.hooks.audio = parts.audio.get();

    auto renderer = std::make_shared<SceneRenderer>();
    host.adopt(renderer);
    parts.renderer = renderer.get();
    parts.shots = std::make_shared<OffscreenShots>(*renderer);
    parts.hooks.shots = parts.shots.get();
    ads->attach(renderer, events);
    return parts;
}

}  // namespace engine
