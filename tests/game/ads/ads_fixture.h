#pragma once
// The ad scripts in a real run of the game: a game host with its settings file,
// preference file and scene files in a folder of the test's own (scenes written by the
// tests, beside the shipped prefabs), the local ad network on its own thread with
// the stepped clock, the real event system, and the ad screen the network draws.
// What the game keeps for a run (PlayState) goes with its runtime, so each game started
// here starts afresh, as a new process would.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_play_driver.h"
#include "engine/ads/local_ad_network.h"
#include "engine/app/engine_types.h"
#include "engine/app/game_host.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/ads/ad_manager_calls.h"
#include "game/ads/ad_types.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/shell/shell_types.h"
#include "game/state/play_state.h"
#include "tests/support/finders.h"
#include "tests/support/game_folder.h"
#include "tests/support/log_capture.h"
#include "tests/support/pointer_steps.h"

namespace adstest {

using namespace engine;
using Lines = std::vector<std::string>;

// One run of the game: the host and the engine parts the ad scripts meet.
struct Game {
    static constexpr double kLatency = 0.5;
    static constexpr double kVideo = 5;

    Game(const HostOptions& options, NetworkClock clock)
        : host(options),
          ads(std::make_shared<LocalAdNetwork>(
              LocalAdOptions{.latency = kLatency,
                             .videoSeconds = kVideo,
                             .clock = clock,
                             .familyProfile = host.settings().familyProfile,
                             .network = &host.network()})),
          driver(*ads) {
        host.adopt(ads);  // first: the network's reports run before the rest of the frame
        host.adopt(events);
        host.adopt(renderer);
        ads->attach(renderer, events);
    }

    GameHost host;
    std::shared_ptr<LocalAdNetwork> ads;
    std::shared_ptr<EventSystem> events = std::make_shared<EventSystem>();
    std::shared_ptr<SceneRenderer> renderer = std::make_shared<SceneRenderer>();
    AdPlayDriver driver;
};

class AdsTest : public ::testing::Test, public testkit::PointerSteps {
protected:
    static constexpr double kLatency = Game::kLatency;
    static constexpr double kVideo = Game::kVideo;

    AdsTest() {
        registerEngineTypes();
        game::registerAdTypes();
        game::registerShellTypes();
    }
    ~AdsTest() override { stopGame(); }

    // content/scenes/NAME.json holding these objects (a JSON array's inside).
    void scene(const std::string& name, const std::string& objects) const {
        folder.writeText("scenes/" + name + ".json", R"({ "objects": [ )" + objects + " ] }");
    }

    // The stepped clock unless a test needs the network's thread to run on its own.
    void startGame(bool familyProfile = false, NetworkClock clock = NetworkClock::Stepped) {
        stopGame();
        folder.writeText("settings.json", familyProfile ? R"({ "familyProfile": true })" : "{}");
        game_ = std::make_unique<Game>(HostOptions{.contentRoot = folder.content().string(),
                                                   .dataDir = folder.data().string()},
                                       clock);
        seen_ = 0;
    }
    // The app ends and starts again on the same device: only the files stay.
    void restart() { startGame(host().settings().familyProfile); }
    // The runtime goes before the network, and the run's ads with it.
    void stopGame() { game_.reset(); }

    GameHost& host() { return game_->host; }
    double gameTime() { return host().runtime().time().now; }
    game::PlayState& play() { return host().runtime().state<game::PlayState>(); }
    // What the rest of the game asks of the ad manager that started last.
    void ask(void (game::AdManagerCalls::*operation)()) {
        game::askAdManager(host().runtime(), operation);
    }
    LocalAdNetwork& ads() { return *game_->ads; }
    AdDriver& driver() { return game_->driver; }
    Preferences& preferences() { return *host().services().preferences; }
    void setOnline(bool online) { host().network().setReachable(online); }

    void load(const std::string& name) { ASSERT_TRUE(host().loadScene(name)) << name; }
    // Whole frames until `s` seconds after the run began.
    void until(double s) {
        frames(static_cast<int>(std::lround((s - host().runtime().time().now) * 60)));
    }

    GameObject& find(const std::string& path) {
        return testkit::requireObject(host().runtime(), path);
    }
    // A press on the object, held for `held` seconds, and the release, through the event
    // system; a click when nothing else happens meanwhile.
    void press(const std::string& path, double held) {
        PointerSteps::press(screenPoint(find(path)));
        seconds(held);
        release();
    }
    void click(const std::string& path) { press(path, 0); }

    bool shown(const std::shared_ptr<BannerAd>& banner) const {
        return banner &&
               game_->ads->screen().bannerOnScreen(dynamic_cast<const void*>(banner.get()));
    }
    std::optional<FullScreenKind> fullScreen() const { return game_->ads->screen().showing(); }

    // The game's own log lines written since the last call (not the engine's scene loads).
    Lines newLines() {
        Lines out;
        for (const auto& line : host().log().since(seen_))
            if (line.level == LogLevel::Info && !line.text.starts_with("scene loaded: "))
                out.push_back(line.text);
        return out;
    }
    std::vector<std::string> missingReferences() const {
        return testkit::missingReferences(game_->host.log());
    }

    testkit::GameFolder folder;

private:
    void step() override { host().frame(1.0 / 60); }
    PointerDriver& pointers() override { return *game_->events; }

    std::unique_ptr<Game> game_;
    std::uint64_t seen_ = 0;
};

// Scene pieces, in canvas pixels (one a screen pixel under the default camera).
inline std::string canvas(const std::string& children) {
    return R"({ "name": "Canvas", "scale": 0.0138888889, "children": [ )" + children + " ] }";
}

// The start menu's ad objects.
inline constexpr const char* kAdManager = R"({ "prefab": "ad manager" })";
inline constexpr const char* kAppOpen = R"({ "prefab": "app open ad manager" })";

}  // namespace adstest
