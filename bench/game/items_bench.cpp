/*
 * Drives a repeating drag and drop over a fixed scene and reports where things ended up, plus the
 * heap allocations after warm-up. The frame number alone sets the round and the phase within it;
 * the round then selects a thing and a target, so the schedule involves no randomness. The drive
 * step feeds one input event at most before each host frame, and its picked thing and end points
 * carry over from phase to phase.
 */
#include "bench/game/items_bench.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/tools/bench/heap_count.h"
#include "engine/ui/event_system.h"

namespace gamebench {

using namespace engine;

namespace {

constexpr const char* kScene = "items";
constexpr int kThings = 36, kHands = 36;
constexpr int kFirstBottle = 33;  // the last three things are the bottles
constexpr int kRound = 30;        // frames: press, twelve moves, release, time to land
constexpr int kMoves = 12;
constexpr int kLook = kRound - 1;  // when a round counts where its thing ended
// 72 rounds of 30 frames make 2160 warm-up frames; a shorter run is all warm-up.
constexpr int kWarmRounds = 2 * kThings;
constexpr double kFrame = 1.0 / 60;

// Plain pointers into the loaded scene, so the objects must live until the run ends.
struct Workload {
    std::array<GameObject*, kThings> things{};
    std::array<GameObject*, kHands> hands{};
    GameObject* jar = nullptr;
    GameObject* counter = nullptr;
};

bool find(GameHost& host, const std::string& name, GameObject*& out) {
    out = host.runtime().findObject(name, true);
    if (!out) std::fprintf(stderr, "bench items: no \"%s\" in %s\n", name.c_str(), kScene);
    return out != nullptr;
}

bool collect(GameHost& host, Workload& w) {
    bool ok = find(host, "botal-collider", w.jar) && find(host, "counter", w.counter);
    for (int i = 0; i < kThings; ++i) {
        const std::string name = i < kFirstBottle        ? "toy" + std::to_string(i + 1)
                                 : i == kFirstBottle     ? "red-botal"
                                 : i == kFirstBottle + 1 ? "purpal-botal"
                                                         : "yellow-botal";
        // The lookup stands before the && so that it still runs after a failure and every missing
        // thing is reported, not just the first.
        ok = find(host, name, w.things[i]) && ok;
    }
    for (int i = 0; i < kHands; ++i)
        ok = find(host, "handcol" + std::to_string(i + 1), w.hands[i]) && ok;
    return ok;
}

// The thing a round picks, skipping a bottle that is still poured out.
int thingOf(const Workload& w, int round) {
    // 5 and 36 share no factor, so 36 rounds in a row start at 36 different things. Round 7 starts
    // at 35 and, if that one is inactive, wraps to 0. The result is -1 when nothing is active.
    for (int step = 0; step < kThings; ++step) {
        const int k = (round * 5 + step) % kThings;
        if (w.things[k]->activeInHierarchy()) return k;
    }
    return -1;
}

// The jar is tested first, so a bottle in an even round goes there whatever the other rules say.
// Rounds 5, 17, 29 and so on use the counter. The rest step through the hands by 7: round 7 gives
// 49 % 36 = 13, which is "handcol14".
GameObject& targetOf(const Workload& w, int round, int thing) {
    if (thing >= kFirstBottle && round % 2 == 0) return *w.jar;
    if (round % 12 == 5) return *w.counter;
    return *w.hands[(round * 7) % kHands];
}

// Only a direct child of a hand counts; a thing nested deeper does not.
bool inHand(const Workload& w, const GameObject& thing) {
    const Transform* parent = thing.transform().parent();
    for (const GameObject* hand : w.hands)
        if (parent == &hand->transform()) return true;
    return false;
}

}  // namespace

int itemsBench(const BenchRequest& request) {
    const int frames = request.frames;
    HostOptions options{.contentRoot = request.benchRoot};
    options.settings = false;
    GameHost host(options);
    EngineParts parts = installEngineParts(host, Front::Headless);
    if (!host.loadScene(kScene)) return 2;
    host.frame(kFrame);
    Workload w;
    if (!collect(host, w)) return 2;
    EventSystem& events = *parts.events;

    long drags = 0, held = 0, used = 0;
    int thing = -1;
    Vec2 from{}, to{};
    // Frame 73 is round 2, phase 13, the release. Phases 14 to 28 send no input and let the thing
    // settle.
    const auto drive = [&](int frame) {
        const int round = frame / kRound, phase = frame % kRound;
        if (phase == 0) {
            thing = thingOf(w, round);
            const std::optional<Vec2> at =
                thing < 0 ? std::nullopt : events.screenPoint(*w.things[thing]);
            const std::optional<Vec2> onto =
                at ? events.screenPoint(targetOf(w, round, thing)) : std::nullopt;
            if (onto) {
                from = *at;
                to = *onto;
                events.press(0, from);
                ++drags;
            } else {
                // Without a screen point for both ends nothing is pressed, and -1 keeps the later
                // phases of this round idle.
                thing = -1;
            }
        } else if (thing >= 0 && phase <= kMoves) {
            // Computed from the fixed start, so no error builds up: phase 6 is halfway and phase
            // 12 is exactly on the target.
            events.move(0, from + (to - from) * (static_cast<float>(phase) / kMoves));
        } else if (thing >= 0 && phase == kMoves + 1) {
            events.release(0);
        } else if (thing >= 0 && phase == kLook) {
            // Read before this phase's host frame, so it sees the thing as phase 28 left it.
            if (!w.things[thing]->activeInHierarchy()) ++used;
            if (inHand(w, *w.things[thing])) ++held;
        }
        host.frame(kFrame);
    };
    // Two rounds of every thing fill the caches, the buffers and every hand and layer once;
    // after them a frame allocates nothing.
    const int warmup = frames < kWarmRounds * kRound ? frames : kWarmRounds * kRound;
    for (int i = 0; i < warmup; ++i) drive(i);
    const std::uint64_t before = heapAllocations();
    for (int i = warmup; i < frames; ++i) drive(i);
    const std::uint64_t steady = heapAllocations() - before;
    // A run may stop in the middle of a drag: 100 frames end at phase 9 with the finger still
    // down.
    events.release(0);

    std::printf("items frames=%d drags=%ld held=%ld used=%ld\n", frames, drags, held, used);
    std::fprintf(stderr, "bench: %llu heap allocations in %d steady frames\n",
                 static_cast<unsigned long long>(steady), frames - warmup);
    return 0;
}

}  // namespace gamebench
