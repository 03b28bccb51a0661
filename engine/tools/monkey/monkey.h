#pragma once
// `playhouse --headless --monkey SEED [--events N]`: a child who never stops. Random taps,
// drags, several fingers at once (some never lifted), long presses, scene hops, the app
// sent to the background and back, the network and the ad fill flipped and ads closed,
// over every shipped scene. It stops at the first logged error or a watched object (a
// character or an item) lost off the screen for good, naming the seed and the event.
// With --memory N it reports its peak memory every N events (bench/monkey_memory.sh).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MonkeyOptions {
    std::string contentRoot;
    std::uint64_t seed = 1;
    int events = 2000;
    // Every this many events, the process's peak memory on standard error; 0: never.
    int memoryEvery = 0;
    // Objects with these tags must not stay off the screen.
    std::vector<std::string> watchedTags;
};

// 0 when every event went by without a fault, 1 at the first fault. It starts at the
// first scene (start_scenes.h).
int runMonkey(const MonkeyOptions& options);

// The tags of the objects the monkey run from the command line watches: the game's
// characters and items, which the game registers.
void setMonkeyWatchedTags(std::vector<std::string> tags);

// Puts the monkey on the command line (`--monkey SEED [--events N] [--memory N]`).
void registerMonkeyTool();

}  // namespace engine
