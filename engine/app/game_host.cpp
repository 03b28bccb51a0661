#include "engine/app/game_host.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {
#ifndef PLAYHOUSE_INSTALLED_CONTENT
#define PLAYHOUSE_INSTALLED_CONTENT "share/playhouse/content"
#endif
// Where `cmake --install` puts the content, under the prefix.
constexpr const char* kInstalledContent = PLAYHOUSE_INSTALLED_CONTENT;

Settings loadSettings(const HostOptions& options) {
    if (!options.settings) return {};
    SettingsLoad load = Settings::load(options.settingsFile.empty()
                                           ? fs::path(options.contentRoot) / "settings.json"
                                           : fs::path(options.settingsFile));
    for (const auto& e : load.errors) logError(e);
    for (const auto& w : load.warnings) logWarning(w);
    return load.settings;
}
}  // namespace

GameHost::GameHost(const HostOptions& options)
    : settings_(loadSettings(options)),
      screen_(settings_.windowMode),
      scenes_(options.contentRoot) {
    preferences_ = options.dataDir.empty()
                       ? std::make_unique<Preferences>(Preferences::openUserStore())
                       : std::make_unique<Preferences>(fs::path(options.dataDir) /
                                                       std::string(Preferences::kFileName));
    services() = {.screen = &screen_,
                  .links = options.links ? options.links : &recordedLinks_,
                  .network = &network_,
                  .preferences = preferences_.get(),
                  .settings = &settings_,
                  .lifecycle = &lifecycle_};
    runtime_.setSceneSource(&scenes_);
    lifecycleToken_ = lifecycle_.subscribe(
        [this](AppState state) { runtime_.appPause(state == AppState::Background); });
}

GameHost::~GameHost() {
    lifecycle_.unsubscribe(lifecycleToken_);
    // The runtime goes first (it is the last member): its objects end while the systems
    // are still its own, and then it lets them go.
}

void GameHost::adopt(std::shared_ptr<System> system) {
    runtime_.addSystem(*system);
    systems_.push_back(std::move(system));
}

std::string findContentRoot(const char* argv0) {
    // A variable set to nothing counts as not set.
    if (const char* env = std::getenv("PLAYHOUSE_CONTENT"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    // A build folder holds a link to the source tree's content; an installed game has its
    // own under the prefix's data folder, beside its bin folder.
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        // For /opt/game/bin/playhouse this tries /opt/game/bin first, then /opt/game, so the
        // nearest folder wins. A candidate counts only if it holds "scenes".
        for (const fs::path& content : {dir / "content", dir / kInstalledContent})
            if (fs::exists(content / "scenes", ec)) return content.string();
    }
    return "content";
}

}  // namespace engine
