// Plain Box2D runs of the benchmark workloads: the floor for what the engine adds on top.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "plain/hose.h"
#include "plain/park.h"

namespace {

struct Options {
    // Views argv, which lasts as long as the program.
    std::string_view workload;
    int frames = 6000;
};

// from_chars stops at the first character that does not fit, so the end check is what rejects
// "60x". Empty or overflowing text comes back as an error, "-5" parses but fails the sign check,
// and 0 is accepted.
std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Options> parseOptions(int argc, char** argv) {
    // Either the workload alone or the workload, "--frames" and a number. This check comes first
    // because the lines below read argv[1] and argv[3].
    if (argc != 2 && argc != 4) return std::nullopt;
    Options options{argv[1]};
    if (options.workload != "park" && options.workload != "hose") return std::nullopt;
    if (argc == 4) {
        std::optional<int> frames = parseCount(argv[3]);
        if (std::string_view{argv[2]} != "--frames" || !frames) return std::nullopt;
        options.frames = *frames;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: plain_box2d park|hose [--frames N]\n");
        // Bad arguments exit with 2, a finished run with 0.
        return 2;
    }
    if (options->workload == "park") {
        plain::ParkTotals totals = plain::runPark(options->frames);
        std::printf("park frames=%d seated=%d contacts=%d\n", options->frames, totals.seated,
                    totals.contacts);
    } else {
        std::printf("hose frames=%d stretched=%d\n", options->frames,
                    plain::runHose(options->frames));
    }
    return 0;
}
