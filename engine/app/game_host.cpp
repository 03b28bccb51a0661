#include "engine/app/game_host.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {
Settings loadSettings(const std::string& contentRoot, bool wanted) {
    if (!wanted) return {};
    SettingsLoad load = Settings::load(fs::path(contentRoot) / "settings.json");
    for (const auto& e : load.errors) logError(e);
    for (const auto& w : load.warnings) logWarning(w);
    return load.settings;
}
}  // namespace

GameHost::GameHost(const HostOptions& options)
    : settings_(loadSettings(options.contentRoot, options.settings)),
      screen_(settings_.windowMode),
      scenes_(options.contentRoot) {
    preferences_ = options.dataDir.empty()
                       ? std::make_unique<Preferences>(Preferences::openUserStore())
                       : std::make_unique<Preferences>(fs::path(options.dataDir) /
                                                       std::string(Preferences::kFileName));
    services_ = {.screen = &screen_,
                 .links = options.links ? options.links : &recordedLinks_,
                 .network = &network_,
                 .preferences = preferences_.get(),
                 .settings = &settings_,
                 .lifecycle = &lifecycle_};
    Services::install(&services_);
    runtime_.setSceneSource(&scenes_);
    lifecycleToken_ = lifecycle_.subscribe(
        [this](AppState state) { runtime_.appPause(state == AppState::Background); });
}

GameHost::~GameHost() {
    lifecycle_.unsubscribe(lifecycleToken_);
    for (auto& s : systems_) runtime_.removeSystem(*s);
    Services::install(nullptr);
}

void GameHost::adopt(std::shared_ptr<System> system) {
    runtime_.addSystem(*system);
    systems_.push_back(std::move(system));
}

std::string findContentRoot(const char* argv0) {
    if (const char* env = std::getenv("PLAYHOUSE_CONTENT"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (fs::exists(dir / "content" / "scenes", ec)) return (dir / "content").string();
    }
    return "content";
}

}  // namespace engine
