/*
 * Runs the game with no window and turns the outcome into an exit code. runHeadless reads the play
 * script first, so a script that cannot be read ends with 2 before any game exists. runGame then
 * plays the script, runs one scene, or shoots scenes one by one. Where a game is built, the data
 * folder, the host and the engine parts are made in that order, and so go in reverse, the folder
 * last.
 */
#include "engine/app/headless.h"

#include <stdlib.h>

#include <cstdlib>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/content/scene_dump.h"

namespace engine {

namespace {

constexpr double kFrame = 1.0 / 60;  // simulated time: every run is the same run

// Handing out a reference lets setScriptReader write the same slot that runHeadless reads; it
// holds nullptr until then.
ScriptReader& registeredReader() {
    // process-wide: the program's reader, registered before any run
    static ScriptReader registered = nullptr;
    return registered;
}

bool writeDump(const GameHost& host, const std::string& file) {
    std::ofstream out(file);
    out << dumpScene(const_cast<GameHost&>(host).runtime()) << "\n";
    return static_cast<bool>(out);
}

int playScript(GameHost& host, const EngineParts& parts, const HeadlessOptions& options,
               HeadlessScript& script) {
    std::string message;
    const int code = script.play(host, parts, options.shotsDir, message);
    if (code != 0)
        std::fprintf(stderr, "%s: %s\n", options.playFile.c_str(), message.c_str());
    else
        std::fprintf(stderr, "%s: passed, %zu commands\n", options.playFile.c_str(),
                     script.commands());
    return code;
}

int runScene(GameHost& host, const HeadlessOptions& options) {
    // A scene that fails to load ends here, before the first frame. After that, 60 frames make one
    // simulated second.
    if (!host.loadScene(options.scene)) return 1;
    for (int i = 0; i < options.frames; ++i) host.frame(kFrame);
    return 0;
}

// Headless runs keep their preferences in a fresh folder of their own, so every run of a
// play script starts from the same empty store. PLAYHOUSE_DATA_DIR names a folder to use
// instead (a test that restarts the game on the same store).
class RunData {
public:
    RunData() {
        // A variable set to an empty string counts as unset.
        if (const char* dir = std::getenv("PLAYHOUSE_DATA_DIR"); dir && *dir) {
            dir_ = dir;
            return;
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playhouse-XXXXXX").string();
        // mkdtemp writes the final name over the six X's in place, so dir_ is taken from pattern
        // only afterwards.
        if (::mkdtemp(pattern.data())) {
            dir_ = pattern;
            owned_ = true;
        }
    }
    ~RunData() {
        std::error_code ec;
        // Only a folder made here is removed; one named by the environment stays for the next run.
        // With ec, a failed removal is passed over instead of throwing out of the destructor.
        if (owned_) std::filesystem::remove_all(dir_, ec);
    }
    // A copy would remove the same folder a second time, perhaps under a running game.
    RunData(const RunData&) = delete;
    RunData& operator=(const RunData&) = delete;

    HostOptions host(const HeadlessOptions& options) const {
        // Fields left out keep their defaults, so links are recorded, not opened.
        return HostOptions{.contentRoot = options.contentRoot,
                           .dataDir = dir_,
                           .settingsFile = options.settingsFile};
    }

private:
    std::string dir_;
    bool owned_ = false;
};

// Every scene in a game of its own, so what one leaves behind shows in no other shot.
int shootEveryScene(const HeadlessOptions& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.shotsDir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make %s: %s\n", options.shotsDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::vector<std::string> names{options.scene};
    if (options.scene.empty()) names = SceneLibrary(options.contentRoot).sceneNames();
    int code = 0;
    for (const std::string& name : names) {
        RunData data;
        GameHost host(data.host(options));
        host.network().setReachable(true);
        EngineParts parts = installEngineParts(host, Front::Headless);
        // runScene loads the scene named in its options, and options.scene may be empty here, so
        // each pass gets a copy with the name filled in.
        HeadlessOptions one = options;
        one.scene = name;
        if (runScene(host, one) != 0) {
            // One failure sets the exit code, but the remaining scenes are still shot.
            code = 1;
            continue;
        }
        const std::string file = options.shotsDir + "/" + name + ".png";
        std::string error;
        if (!parts.shots->shoot(file, error)) {
            std::fprintf(stderr, "shot %s: %s\n", file.c_str(), error.c_str());
            code = 1;
        } else {
            std::fprintf(stderr, "shot %s\n", file.c_str());
        }
    }
    return code;
}

// A script without commands plays nothing: the run is the scene's, as without a script.
int runGame(const HeadlessOptions& options, HeadlessScript* script) {
    if (script && script->commands() == 0) script = nullptr;
    // This check comes after an empty script is dropped, so such a script with a shots folder also
    // goes this way.
    if (!script && !options.shotsDir.empty()) return shootEveryScene(options);
    RunData data;
    GameHost host(data.host(options));
    host.network().setReachable(true);
    EngineParts parts = installEngineParts(host, Front::Headless);
    int code = script ? playScript(host, parts, options, *script) : runScene(host, options);
    // The dump is written after a failed run too. A failed write turns 0 into 1 but leaves any
    // other code as it was.
    if (!options.dumpFile.empty() && !writeDump(host, options.dumpFile)) {
        std::fprintf(stderr, "cannot write %s\n", options.dumpFile.c_str());
        code = code ? code : 1;
    }
    return code;
}

}  // namespace

int runHeadless(const HeadlessOptions& options) {
    std::unique_ptr<HeadlessScript> script;
    if (!options.playFile.empty()) {
        std::string problem = "no play scripts in this build";
        if (registeredReader()) script = registeredReader()(options.playFile, problem);
        if (!script) {
            std::fprintf(stderr, "%s: %s\n", options.playFile.c_str(), problem.c_str());
            return 2;
        }
    }
    auto stderrSink = std::make_shared<StderrSink>(LogLevel::Info);
    Log::add(stderrSink);
    const int code = runGame(options, script.get());
    Log::remove(stderrSink);
    return code;
}

void setScriptReader(ScriptReader reader) {
    registeredReader() = reader;
}

}  // namespace engine
