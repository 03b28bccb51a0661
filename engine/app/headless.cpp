#include "engine/app/headless.h"

#include <cstdio>
#include <fstream>

#include "engine/app/game_host.h"
#include "engine/app/play_runner.h"
#include "engine/content/scene_dump.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
bool writeDump(const GameHost& host, const std::string& file) {
    std::ofstream out(file);
    out << dumpScene(const_cast<GameHost&>(host).runtime()) << "\n";
    return static_cast<bool>(out);
}
}  // namespace

int runHeadless(const HeadlessOptions& options) {
    std::vector<PlayCommand> commands;
    if (!options.playFile.empty()) {
        PlayScriptResult parsed = loadPlayScript(options.playFile);
        if (auto* error = std::get_if<PlayScriptError>(&parsed)) {
            std::fprintf(stderr, "%s: %s\n", options.playFile.c_str(), formatError(*error).c_str());
            return 2;
        }
        commands = std::get<std::vector<PlayCommand>>(std::move(parsed));
    }
    auto stderrSink = std::make_shared<StderrSink>(LogLevel::Info);
    Log::add(stderrSink);
    int code = 0;
    {
        GameHost host(HostOptions{.contentRoot = options.contentRoot});
        host.network().setReachable(true);
        auto events = std::make_shared<EventSystem>();
        host.adopt(events);
        PlayHooks hooks;
        hooks.pointers = events.get();
        if (commands.empty()) {
            if (!host.loadScene(options.scene)) code = 1;
            for (int i = 0; code == 0 && i < options.frames; ++i) host.frame(PlayRunner::kFrame);
        } else {
            PlayRunner runner(host, hooks, options.shotsDir);
            PlayOutcome outcome = runner.run(commands);
            if (outcome.exitCode != 0)
                std::fprintf(stderr, "%s: %s\n", options.playFile.c_str(), outcome.message.c_str());
            else
                std::fprintf(stderr, "%s: passed, %zu commands\n", options.playFile.c_str(),
                             commands.size());
            code = outcome.exitCode;
        }
        if (!options.dumpFile.empty() && !writeDump(host, options.dumpFile)) {
            std::fprintf(stderr, "cannot write %s\n", options.dumpFile.c_str());
            code = code ? code : 1;
        }
    }
    Log::remove(stderrSink);
    return code;
}

}  // namespace engine
