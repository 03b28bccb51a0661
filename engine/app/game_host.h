#pragma once
// Everything a run of the game needs, for either front: the runtime, the scenes,
// the settings and the device services, and the log that tests and play scripts read.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/scene_library.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/services.h"

namespace engine {

struct HostOptions {
    std::string contentRoot;
    std::string dataDir;          // where preferences live; empty: the user's data folder
    LinkOpener* links = nullptr;  // nullptr: links are recorded and logged, not opened
    bool settings = true;         // false: no settings file, only the defaults (benchmarks)
    std::string settingsFile;     // empty: the content's settings.json
};

class GameHost {
public:
    explicit GameHost(const HostOptions& options);
    ~GameHost();

    Runtime& runtime() { return runtime_; }
    SceneLibrary& scenes() { return scenes_; }
    // The run's services (its state `runtime().state<Services>()`).
    Services& services() { return runtime_.state<Services>(); }
    const Settings& settings() const { return settings_; }
    NetworkReachability& network() { return network_; }
    AppLifecycle& lifecycle() { return lifecycle_; }
    Screen& screen() { return screen_; }
    // What the run asked to open outside the game (headless runs open nothing).
    const RecordingLinkOpener& recordedLinks() const { return recordedLinks_; }
    // The latest lines of the run: a long run keeps its tail, not every line.
    static constexpr std::size_t kLogLines = 2000;
    MemorySink& log() { return *log_; }

    // Engine parts that take a turn in the frame; the host keeps them alive.
    void adopt(std::shared_ptr<System> system);

    void frame(double dt) { runtime_.frame(dt); }
    bool loadScene(const std::string& name) { return runtime_.loadNow(name); }

private:
    // Listens from the first member to the last, so every line of the run is seen.
    struct LogAttachment {
        std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>(kLogLines);
        LogAttachment() { Log::add(sink); }
        ~LogAttachment() { Log::remove(sink); }
    };
    LogAttachment logAttachment_;
    std::shared_ptr<MemorySink>& log_ = logAttachment_.sink;
    Settings settings_;
    NetworkReachability network_;
    AppLifecycle lifecycle_;
    Screen screen_;
    RecordingLinkOpener recordedLinks_;
    std::unique_ptr<Preferences> preferences_;
    SceneLibrary scenes_;
    std::vector<std::shared_ptr<System>> systems_;  // outlive the objects that use them
    Runtime runtime_;
    AppLifecycle::Token lifecycleToken_ = 0;
};

// The content folder: $PLAYHOUSE_CONTENT, else "content" (or an installed game's
// "share/playhouse/content") beside or above the executable, else "content" in the
// working folder.
std::string findContentRoot(const char* argv0);

}  // namespace engine
