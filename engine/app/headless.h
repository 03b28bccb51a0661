#pragma once
// The headless driver: the game with simulated time and no window.

#include <string>

namespace engine {

struct HeadlessOptions {
    std::string contentRoot;
    std::string playFile;  // a play script to run; empty: run `scene` for `frames`
    std::string shotsDir;
    std::string dumpFile;
    std::string scene = "Menu";
    int frames = 1;
};

// Returns the exit code: 0 passed, 1 an expectation failed, 2 the script is malformed.
int runHeadless(const HeadlessOptions& options);

}  // namespace engine
