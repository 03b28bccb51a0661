#pragma once
// The headless driver: the game with simulated time and no window.

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class GameHost;
struct EngineParts;

struct HeadlessOptions {
    std::string contentRoot;
    std::string playFile;  // a play script to run; empty: run `scene` for `frames`
    std::string shotsDir;  // with a play script: where `shot` writes; without: see `scene`
    std::string dumpFile;
    std::string settingsFile;  // empty: the content's settings.json
    // Without a play script but with shots: every shipped scene when empty, each in a
    // fresh game, shot as shotsDir/NAME.png after `frames` frames.
    std::string scene;
    int frames = 1;
};

// Returns the exit code: 0 passed, 1 an expectation failed (or a scene or shot failed),
// 2 the script is malformed.
int runHeadless(const HeadlessOptions& options);

// A play script read for the driver. Play scripts are the play tool's (engine/tools/play):
// the executable registers its reader before the command line runs.
class HeadlessScript {
public:
    virtual ~HeadlessScript() = default;
    virtual std::size_t commands() const = 0;
    // Plays it with simulated time; the exit code, and in `message` what failed where.
    virtual int play(GameHost& host, const EngineParts& parts, const std::string& shotsDir,
                     std::string& message) = 0;
};

// Reads the script in `file`; nullptr with the problem ("line 4: ...") when it is wrong.
using ScriptReader = std::unique_ptr<HeadlessScript> (*)(const std::string& file,
                                                         std::string& problem);
void setScriptReader(ScriptReader reader);

}  // namespace engine
