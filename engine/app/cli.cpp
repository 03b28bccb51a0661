/*
 * Turns the command line into one run and an exit code. The arguments are parsed into a single
 * Args record, and a bad one ends the run with the usage text and code 2 before any content is
 * looked for. Otherwise the content folder is found, an optional log file is attached, and the
 * record picks the route: a registered tool, a headless run, or the window with the headless demo
 * as its fallback.
 */
#include "engine/app/cli.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/app/game_host.h"
#include "engine/app/headless.h"
#include "engine/app/start_scenes.h"
#include "engine/app/tool_command.h"
#include "engine/app/window_front.h"

namespace engine {

namespace {

constexpr const char* kUsage =
    "usage: playhouse [--shots DIR] [--scene NAME]  the game in a window (F12: a shot)\n"
    "       playhouse --headless --play FILE [--shots DIR] [--dump FILE] [--settings FILE]\n"
    "       playhouse --headless --shots DIR [--scene NAME] [--frames N]\n"
    "       playhouse --headless [--scene NAME] [--frames N]\n";
// Kept apart from kUsage because the registered tools' lines are printed between the two.
constexpr const char* kUsageLog =
    "       any of them with --log FILE: the log appended to FILE as well\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "playhouse: %s\n%s", problem.c_str(), kUsage);
    for (const Tool& tool : registeredTools())
        if (tool.usage) std::fprintf(stderr, "       %s\n", tool.usage().c_str());
    std::fputs(kUsageLog, stderr);
    return 2;
}

struct Args {
    bool headless = false;
    std::string play, shots, dump, log, scene, settings;
    const Tool* tool = nullptr;  // the first registered tool's option given
    // -1 means not given; parse stores only 1 to 10,000,000, so a value above 0 came from the
    // user.
    int frames = -1;
    std::map<std::string, std::string, std::less<>> toolValues;
};

// Reads the options left to right. On false, `problem` holds the message for usage(); it must come
// in empty, because the tool option branch takes any text in it as a refusal.
bool parse(int argc, char** argv, Args& a, std::string& problem) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Takes the next argument as the value whatever it looks like, and moves `i` past it:
        // `--play --headless` reads a file named "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                problem = std::string(args[i]) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        const std::string_view arg = args[i];
        // A second tool's option is still accepted as known, but the first one given is the tool
        // that runs.
        if (const Tool* tool = findTool(arg); tool && !a.tool) a.tool = tool;
        if (args[i] == "--headless")
            a.headless = true;
        else if (args[i] == "--play") {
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
        } else if (const ToolOption* option = findToolOption(args[i])) {
            if (!value(text)) return false;
            if (option->problem) problem = option->problem(text);
            if (!problem.empty()) return false;
            // Given twice, an option keeps its last value.
            a.toolValues[option->name] = text;
        } else if (args[i] == "--frames") {
            if (!value(text)) return false;
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            // Text after the digits stops `end` early, so "12x" is refused; an empty value reads
            // as 0 and fails the lower bound, and an overflowing one is clamped by strtol and
            // fails the upper.
            if (*end != '\0' || n < 1 || n > 10'000'000) {
                problem = "--frames: expected a whole number of frames, found \"" + text + "\"";
                return false;
            }
            a.frames = static_cast<int>(n);
        } else if (!findTool(arg)) {
            problem = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    return true;
}

// A variable that is set but empty counts as no display.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// Pictures of every scene are taken 6 s in: after the loading panel has gone.
constexpr int kShotFrames = 360;

int headless(const Args& a, const std::string& content) {
    // Shots without a play script keep an empty scene name, and default to 360 frames; other runs
    // fall back to the first scene and 1 frame. So `--headless --shots out --frames 30` runs 30
    // frames.
    const bool shotsOnly = a.play.empty() && !a.shots.empty();
    return runHeadless({.contentRoot = content,
                        .playFile = a.play,
                        .shotsDir = a.shots,
                        .dumpFile = a.dump,
                        .settingsFile = a.settings,
                        .scene = !a.scene.empty() || shotsOnly ? a.scene : startScenes().first,
                        .frames = a.frames > 0 ? a.frames : (shotsOnly ? kShotFrames : 1)});
}

int windowOrDemo(const Args& a, const std::string& content) {
    if (!hasDisplay())
        std::fprintf(stderr,
                     "playhouse: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    else if (auto code = runWindow({.contentRoot = content, .shotsDir = a.shots, .scene = a.scene}))
        return *code;
    std::fprintf(stderr, "playhouse: no window, playing the headless demo\n");
    return runHeadless(
        {.contentRoot = content, .playFile = content + "/" + startScenes().demoScript});
}

// The tool may refuse the request before it runs, which ends as a usage error. `frames` reaches it
// as -1 when not given.
int tool(const Args& a, const std::string& content) {
    const ToolRequest request{
        .contentRoot = content, .scene = a.scene, .frames = a.frames, .values = a.toolValues};
    if (a.tool->problem)
        if (std::string problem = a.tool->problem(request); !problem.empty()) return usage(problem);
    return a.tool->run(request);
}

// A tool wins over `--headless` and `--play`, and `--play` alone is enough to run without a
// window.
int run(const Args& a, const std::string& content) {
    if (a.tool) return tool(a, content);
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
    // Log holds the sink too, so it is taken out once the run is over.
    if (logFile) Log::remove(logFile);
    return code;
}

}  // namespace engine
