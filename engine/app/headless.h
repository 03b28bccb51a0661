#pragma once
// The headless driver: the game with simulated time and no window.

#include <string>

namespace engine {

struct HeadlessOptions {
    std::string contentRoot;
    std::string playFile;  // a play script to run; empty: run `scene` for `frames`
    std::string shotsDir;  // with a play script: where `shot` writes; without: see `scene`
    std::string dumpFile;
    std::string settingsFile;  // empty: the content's settings.json
    // Without a play script but with shots: every shipped scene when empty, each in a
    // fresh game, shot as shotsDir/NAME.png after `frames` frames.
    std::string scene = "Menu";
    int frames = 1;
};

// Returns the exit code: 0 passed, 1 an expectation failed (or a scene or shot failed),
// 2 the script is malformed.
int runHeadless(const HeadlessOptions& options);

}  // namespace engine
