/*
 * Keeps a process-wide list of named benchmarks and hooks them up to one command-line option.
 * Registration fills the list; the usage text, the unknown-name message and the run itself all
 * read it, so a benchmark registered later shows up in each of them. A run needs a name that the
 * problem check has accepted, because it uses the lookup's result without testing it.
 */
#include "engine/tools/bench/bench_mode.h"

#include <filesystem>
#include <vector>

#include "engine/app/tool_command.h"
#include "engine/tools/bench/bench_draw.h"
#include "engine/tools/bench/bench_load.h"
#include "engine/tools/bench/bench_workload.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kOption = "--bench";

std::vector<Bench>& benches() {
    // process-wide: the benchmarks the program links, registered before any run
    static std::vector<Bench> registered;
    return registered;
}

// The pointer refers into the vector, so it must not be kept across a later registerBench, which
// may move or overwrite the entries.
const Bench* find(const std::string& name) {
    for (const Bench& b : benches())
        if (b.name == name) return &b;
    return nullptr;
}

// "load|draw|..." or "load, draw, ...".
std::string names(const char* between) {
    std::string out;
    for (const Bench& b : benches()) out += (out.empty() ? "" : between) + b.name;
    return out;
}

// The workloads live beside the content of the source tree; the content folder may be a
// link to it.
std::string benchRoot(const std::string& content) {
    // Resolving links first matters because parent_path works on the text alone: a link /tmp/c to
    // /src/content must give /src/bench, not /tmp/bench. If resolving fails, the path is used as
    // given.
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(content, ec);
    return ((ec ? fs::path(content) : real).parent_path() / "bench").string();
}

std::string usage() {
    return "playhouse --bench " + names("|") + " [--frames N]";
}

std::string problem(const ToolRequest& request) {
    const std::string& name = *request.value(kOption);
    if (find(name)) return {};
    return "--bench: unknown workload \"" + name + "\" (" + names(", ") + ")";
}

int run(const ToolRequest& request) {
    const Bench& bench = *find(*request.value(kOption));
    // A frame count of zero or less means none was asked for, so "draw" then runs its own 120.
    return bench.run({.contentRoot = request.contentRoot,
                      .benchRoot = benchRoot(request.contentRoot),
                      .frames = request.frames > 0 ? request.frames : bench.frames});
}

int workload(const BenchRequest& request, const char* name) {
    return benchWorkload(request.benchRoot, name, request.frames);
}

}  // namespace

void registerBench(Bench bench) {
    // A replaced benchmark keeps its place in the list, and so in the usage text.
    for (Bench& b : benches())
        if (b.name == bench.name) {
            b = std::move(bench);
            return;
        }
    benches().push_back(std::move(bench));
}

void registerBenchTool() {
    registerBench(
        {"load", 20, [](const BenchRequest& r) { return benchLoad(r.contentRoot, r.frames); }});
    registerBench(
        {"draw", 120, [](const BenchRequest& r) { return benchDraw(r.contentRoot, r.frames); }});
    registerBench({"park", 6000, [](const BenchRequest& r) { return workload(r, "park"); }});
    registerBench({"hose", 6000, [](const BenchRequest& r) { return workload(r, "hose"); }});
    registerTool({.option = kOption,
                  .options = {{kOption, nullptr}},
                  .usage = usage,
                  .problem = problem,
                  .run = run});
}

}  // namespace engine
