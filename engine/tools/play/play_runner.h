#pragma once
// Runs a parsed play script against a running game with simulated time: one frame
// is exactly 1/60 s, so every run of a script is the same run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/play_hooks.h"
#include "engine/tools/play/play_script.h"

namespace engine {

class GameHost;
class GameObject;

struct PlayOutcome {
    int exitCode = 0;     // 0 passed, 1 an expectation failed, 2 the script is wrong
    std::string message;  // "line 12: expect parent "girl3" "lift ch": found "Parent""
};

class PlayRunner {
public:
    static constexpr double kFrame = 1.0 / 60;

    PlayRunner(GameHost& host, PlayHooks hooks, std::string shotsDir = {});
    ~PlayRunner();
    PlayOutcome run(const std::vector<PlayCommand>& commands);

private:
    // Each returns an empty string on success, else what was expected and found.
    std::string step(const PlayCommand& c);
    std::string expect(const PlayCommand& c);
    std::string pointerStep(const PlayCommand& c);
    std::string adStep(const PlayCommand& c);
    void frames(int count);
    GameObject* object(const std::string& name, std::string& problem) const;

    class LogWatch;

    GameHost& host_;
    PlayHooks hooks_;
    std::string shotsDir_;
    std::shared_ptr<LogWatch> log_;  // the lines `expect log` may still find
};

}  // namespace engine
