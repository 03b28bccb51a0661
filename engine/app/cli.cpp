#include "engine/app/cli.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/bench_carwash.h"
#include "engine/app/bench_draw.h"
#include "engine/app/bench_items.h"
#include "engine/app/bench_load.h"
#include "engine/app/bench_workload.h"
#include "engine/app/check.h"
#include "engine/app/engine_types.h"
#include "engine/app/game_host.h"
#include "engine/app/headless.h"
#include "engine/app/monkey.h"
#include "engine/app/tool_command.h"
#include "engine/app/window_front.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: playhouse [--shots DIR] [--scene NAME]  the game in a window (F12: a shot)\n"
    "       playhouse --headless --play FILE [--shots DIR] [--dump FILE] [--settings FILE]\n"
    "       playhouse --headless --shots DIR [--scene NAME] [--frames N]\n"
    "       playhouse --headless [--scene NAME] [--frames N]\n"
    "       playhouse --headless --monkey SEED [--events N] [--memory N]\n"
    "       playhouse --check\n"
    "       playhouse --bench load|draw|park|hose|carwash|items [--frames N]\n";
constexpr const char* kUsageLog =
    "       any of them with --log FILE: the log appended to FILE as well\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "playhouse: %s\n%s", problem.c_str(), kUsage);
    for (const Tool& tool : registeredTools())
        std::fprintf(stderr, "       %s\n", tool.usage.c_str());
    std::fputs(kUsageLog, stderr);
    return 2;
}

struct Args {
    bool headless = false, check = false;
    std::string bench, play, shots, dump, log, scene, settings;
    const Tool* tool = nullptr;  // a registered tool's option
    int frames = -1;
    long long monkey = -1;  // the seed; -1: no monkey
    int events = 2000;
    int memoryEvery = 0;  // the monkey's peak memory every this many events; 0: never
};

// A whole number in [low, high], or nullopt.
std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || n < low || n > high) return std::nullopt;
    return n;
}

bool parse(int argc, char** argv, Args& a, std::string& problem) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                problem = std::string(args[i]) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (args[i] == "--headless")
            a.headless = true;
        else if (args[i] == "--check")
            a.check = true;
        else if (args[i] == "--bench") {
            if (!value(a.bench)) return false;
        } else if (args[i] == "--play") {
            if (!value(a.play)) return false;
        } else if (args[i] == "--shots") {
            if (!value(a.shots)) return false;
        } else if (args[i] == "--dump") {
            if (!value(a.dump)) return false;
        } else if (args[i] == "--scene") {
            if (!value(a.scene)) return false;
        } else if (args[i] == "--settings") {
            if (!value(a.settings)) return false;
        } else if (args[i] == "--log") {
            if (!value(a.log)) return false;
        } else if (args[i] == "--monkey" || args[i] == "--events" || args[i] == "--memory") {
            const std::string option(args[i]);
            const bool seed = option == "--monkey";
            if (!value(text)) return false;
            const auto n = wholeNumber(text, seed ? 0 : 1, seed ? (1ll << 62) : 100'000'000);
            if (!n) {
                problem = (seed ? "--monkey: expected a seed (a whole number)"
                                : option + ": expected a whole number of events") +
                          ", found \"" + text + "\"";
                return false;
            }
            if (seed)
                a.monkey = *n;
            else if (option == "--events")
                a.events = static_cast<int>(*n);
            else
                a.memoryEvery = static_cast<int>(*n);
        } else if (args[i] == "--frames") {
            if (!value(text)) return false;
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (*end != '\0' || n < 1 || n > 10'000'000) {
                problem = "--frames: expected a whole number of frames, found \"" + text + "\"";
                return false;
            }
            a.frames = static_cast<int>(n);
        } else if (const Tool* tool = findTool(args[i])) {
            a.tool = tool;
        } else {
            problem = "unknown option \"" + std::string(args[i]) + "\"";
            return false;
        }
    }
    return true;
}

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// The workloads live beside the content of the source tree; the content folder may be a
// link to it.
std::string benchRoot(const std::string& content) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(content, ec);
    return ((ec ? fs::path(content) : real).parent_path() / "bench").string();
}

int bench(const Args& a, const std::string& content) {
    if (a.bench == "load") return benchLoad(content, a.frames > 0 ? a.frames : 20);
    if (a.bench == "draw") return benchDraw(content, a.frames > 0 ? a.frames : 120);
    if (a.bench == "park" || a.bench == "hose")
        return benchWorkload(benchRoot(content), a.bench, a.frames > 0 ? a.frames : 6000);
    if (a.bench == "carwash") return benchCarWash(content, a.frames > 0 ? a.frames : 6000);
    if (a.bench == "items") return benchItems(benchRoot(content), a.frames > 0 ? a.frames : 6000);
    return usage("--bench: unknown workload \"" + a.bench +
                 "\" (load, draw, park, hose, carwash, items)");
}

// Pictures of every scene are taken 6 s in: after the loading panel has gone.
constexpr int kShotFrames = 360;

int headless(const Args& a, const std::string& content) {
    const bool shotsOnly = a.play.empty() && !a.shots.empty();
    return runHeadless({.contentRoot = content,
                        .playFile = a.play,
                        .shotsDir = a.shots,
                        .dumpFile = a.dump,
                        .settingsFile = a.settings,
                        .scene = !a.scene.empty() || shotsOnly ? a.scene : "Menu",
                        .frames = a.frames > 0 ? a.frames : (shotsOnly ? kShotFrames : 1)});
}

int windowOrDemo(const Args& a, const std::string& content) {
    if (!hasDisplay())
        std::fprintf(stderr,
                     "playhouse: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    else if (auto code = runWindow({.contentRoot = content, .shotsDir = a.shots, .scene = a.scene}))
        return *code;
    std::fprintf(stderr, "playhouse: no window, playing the headless demo\n");
    return runHeadless({.contentRoot = content, .playFile = content + "/play/demo.play"});
}

// Characters and items carry these tags in the shipped content.
int monkey(const Args& a, const std::string& content) {
    return runMonkey({.contentRoot = content,
                      .seed = static_cast<std::uint64_t>(a.monkey),
                      .events = a.events,
                      .memoryEvery = a.memoryEvery,
                      .watchedTags = {"Player", "item"}});
}

int run(const Args& a, const std::string& content) {
    if (a.check) return checkContent(content);
    if (a.tool) return a.tool->run({.contentRoot = content, .scene = a.scene});
    if (a.monkey >= 0) return monkey(a, content);
    if (!a.bench.empty()) return bench(a, content);
    if (a.headless || !a.play.empty()) return headless(a, content);
    return windowOrDemo(a, content);
}

}  // namespace

int runPlayhouse(int argc, char** argv) {
    registerEngineTypes();
    Args a;
    std::string problem;
    if (!parse(argc, argv, a, problem)) return usage(problem);
    const std::string content = findContentRoot(argc > 0 ? argv[0] : nullptr);
    std::shared_ptr<FileSink> logFile;
    if (!a.log.empty()) {
        logFile = std::make_shared<FileSink>(a.log);
        if (!logFile->ok()) return usage("--log: cannot open \"" + a.log + "\"");
        Log::add(logFile);
    }
    const int code = run(a, content);
    if (logFile) Log::remove(logFile);
    return code;
}

}  // namespace engine
