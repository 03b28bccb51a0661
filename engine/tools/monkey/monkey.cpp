/*
 * Drives a headless game with random input until something goes wrong. runMonkey builds the host
 * over a temporary data directory, loads the first scene and hands over to a loop that performs
 * one random act, then checks for a fault. The acts advance simulated time through one frame
 * helper, which also measures how long watched objects have been off the screen. A log sink added
 * before the host exists holds the first error, and the check after each act reads it. The
 * command-line part validates option text first and later parses it again under the same limits.
 */
#include "engine/tools/monkey/monkey.h"

#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/app/start_scenes.h"
#include "engine/app/tool_command.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

constexpr float kWidth = 1280, kHeight = 720;
constexpr float kMargin = 80;       // a body may swing this far past an edge
constexpr double kLostAfter = 6.0;  // seconds off the screen that mean "for good"
// Pointer 0 does taps, drags and long presses, 1 to 3 are the several fingers, and the last, 4, is
// the one left down. Keeping them apart lets a forgotten finger stay down while other acts go on.
constexpr int kPointers = 5;
constexpr double kFrame = 1.0 / 60;  // simulated time, as a play script's

// The errors the engine reports, as they come; debug lines (a missing reference ending a
// handler) are the design's normal course and not watched.
class ErrorWatch : public LogSink {
public:
    // Keeps the first error because one act can log several, and the earliest is likely nearest
    // the cause. The text is copied, so it outlives the view passed in.
    void write(LogLevel level, std::string_view line) override {
        if (level == LogLevel::Error && first.empty()) first = line;
    }
    std::string first;
};

// Owns a fresh data directory for one run, so saved data from elsewhere does not shape the result.
// An empty dir means that none was made, and the destructor then removes nothing.
class TempData {
public:
    TempData() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playhouse-monkey-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so it needs the string's own
        // writable buffer.
        if (::mkdtemp(pattern.data())) dir = pattern;
    }
    ~TempData() {
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    // A copy would make two owners remove the same directory.
    TempData(const TempData&) = delete;
    TempData& operator=(const TempData&) = delete;
    std::string dir;
};

// Plays the events. Random choices all draw from rng_, so adding, removing or reordering a draw
// changes what a given seed plays from there on.
class Monkey {
public:
    // The pointer hook is dereferenced here, so the caller must have checked it for null; the ad
    // hook may be null and is tested at each use. The options, host and error watch are held by
    // reference and must outlive this object.
    Monkey(const MonkeyOptions& options, GameHost& host, const EngineParts& parts,
           const ErrorWatch& errors)
        : options_(options),
          host_(host),
          errors_(errors),
          pointers_(*parts.hooks.pointers),
          ads_(parts.hooks.ads),
          rng_(options.seed),
          scenes_(SceneLibrary(options.contentRoot).sceneNames()) {}

    // The fault, or empty after every event.
    std::string run() {
        // event_ counts from 1 and stays on the failing event when a fault returns, so the report
        // can name it. It is still 0 if the loop was never entered.
        for (event_ = 1; event_ <= options_.events; ++event_) {
            what_ = act();
            if (std::string fault = check(); !fault.empty()) return fault;
            if (options_.memoryEvery > 0 && event_ % options_.memoryEvery == 0) reportMemory();
        }
        return {};
    }
    int event() const { return event_; }
    const std::string& what() const { return what_; }
    long frames() const { return frames_; }

private:
    // Gives 0 to n - 1; n must be above zero, or the remainder has no meaning.
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // The remainder runs from 0 to 10000, so both ends can come up: a remainder of 5000 between 0
    // and 1280 gives 640.
    float within(float low, float high) {
        return low + (high - low) * static_cast<float>(rng_() % 10001) / 10000.0f;
    }
    Vec2 anywhere() { return {within(0, kWidth), within(0, kHeight)}; }
    // Half the time on a watched object, so characters and items really get carried.
    Vec2 somewhere() {
        // The spots are gathered anew for each call because objects move between acts. With no
        // watched object active and on the screen, the choice falls through to a random point.
        if (below(2) == 0) {
            std::vector<Vec2> spots;
            for (const std::string& tag : options_.watchedTags)
                for (GameObject* o : host_.runtime().findWithTag(tag))
                    if (o->activeInHierarchy())
                        if (auto at = pointers_.screenPoint(*o)) spots.push_back(*at);
            if (!spots.empty())
                return spots[static_cast<std::size_t>(below(static_cast<int>(spots.size())))];
        }
        return anywhere();
    }
    // Acts pass time only through here, so no simulated time escapes the off-screen count.
    // Positions are sampled once, after the batch: frames(3) credits 3/60, or 0.05 seconds, to an
    // object found outside.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            host_.frame(kFrame);
            ++frames_;
        }
        watch(n * kFrame);
    }
    void press(int pointer, Vec2 at) {
        // A pointer still down from an earlier act is lifted first, so the driver gets no second
        // press without a release between.
        if (held_.count(pointer)) pointers_.release(pointer);
        pointers_.press(pointer, at);
        held_.insert(pointer);
    }
    // Does nothing for a pointer that is not down, so callers may release one twice or without
    // knowing its state.
    void release(int pointer) {
        if (held_.erase(pointer)) pointers_.release(pointer);
    }
    // Leaves the pointer down at the end point; the caller lifts it. At the last step t is 1, so
    // the move lands on `to`.
    void drag(int pointer, Vec2 from, Vec2 to, int steps) {
        press(pointer, from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            pointers_.move(pointer, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            frames(1);
        }
    }

    // Picks an act by its share of 100 and returns its name for the report. The limits are
    // cumulative: below 25 is a tap, 25 to 49 a drag. An act whose condition fails falls through
    // to the next test, so a roll of 78 with no scenes becomes a trip to the background.
    std::string act() {
        const int roll = below(100);
        if (roll < 25) {
            press(0, somewhere());
            frames(1 + below(3));
            release(0);
            frames(1 + below(4));
            return "tap";
        }
        if (roll < 50) {
            drag(0, somewhere(), anywhere(), 2 + below(8));
            release(0);
            frames(1 + below(4));
            return "drag";
        }
        if (roll < 60) {
            // Two or three fingers moving at once, lifted in any order.
            const int fingers = 2 + below(2);
            std::vector<Vec2> from, to;
            for (int f = 0; f < fingers; ++f) {
                from.push_back(somewhere());
                to.push_back(anywhere());
                press(1 + f, from.back());
            }
            const int steps = 2 + below(6);
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                for (int f = 0; f < fingers; ++f) {
                    const auto k = static_cast<std::size_t>(f);
                    pointers_.move(1 + f, {from[k].x + (to[k].x - from[k].x) * t,
                                           from[k].y + (to[k].y - from[k].y) * t});
                }
                frames(1);
            }
            // This loop may name a finger twice and miss another. With three fingers it can
            // release 1, 2 and 1 again, leaving 3 down, so the loop after it lifts whatever is
            // left.
            for (int f = fingers; f > 0; --f) release(below(2) ? f : fingers + 1 - f);
            for (int f = 1; f <= fingers; ++f) release(f);
            frames(1 + below(3));
            return "fingers";
        }
        if (roll < 65) {
            press(kPointers - 1, somewhere());  // and never lifted until a later event
            frames(1 + below(4));
            return "press without release";
        }
        if (roll < 72) {
            press(0, somewhere());
            frames(60 + below(90));
            release(0);
            frames(1);
            return "long press";
        }
        if (roll < 75) {
            for (int p = 0; p < kPointers; ++p) release(p);
            frames(1);
            return "lift every finger";
        }
        if (roll < 81 && !scenes_.empty()) {
            const std::string& name =
                scenes_[static_cast<std::size_t>(below(static_cast<int>(scenes_.size())))];
            host_.runtime().requestLoad(name);
            frames(2 + below(30));
            // The times gathered belong to objects of the scene being left, so counting starts
            // afresh.
            lost_.clear();
            return "scene \"" + name + "\"";
        }
        if (roll < 85) {
            host_.lifecycle().setBackground();
            // Frames run while the app is in the background too, so the game is stepped in that
            // state before it returns.
            frames(1 + below(10));
            host_.lifecycle().setForeground();
            frames(1 + below(3));
            return "background and back";
        }
        if (roll < 89) {
            host_.network().setReachable(!host_.network().reachable());
            frames(1 + below(3));
            return host_.network().reachable() ? "network on" : "network off";
        }
        if (roll < 93 && ads_) {
            fill_ = !fill_;
            ads_->setFill(fill_);
            frames(1 + below(3));
            return fill_ ? "ad fill on" : "ad fill off";
        }
        // Without an ad driver this act only lets time pass.
        if (ads_) ads_->close();
        frames(1 + below(5));
        return "ad close";
    }

    // The peak (what the system sees) and the heap in use now (what the game holds).
    void reportMemory() const {
        // ru_maxrss is already in kilobytes on Linux and does not fall during a run, while
        // uordblks is in bytes and follows what is allocated now.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(stderr,
                     "monkey: event %d, frame %ld, peak memory %ld KB, heap in use %zu KB\n",
                     event_, frames_, usage.ru_maxrss, heap.uordblks / 1024);
    }

    // Counts how long each watched object has been off the screen.
    void watch(double seconds) {
        std::set<std::uint64_t> seen;
        for (const std::string& tag : options_.watchedTags)
            for (GameObject* o : host_.runtime().findWithTag(tag)) {
                // An inactive object is skipped and so not marked as seen, which drops any time it
                // had gathered.
                if (!o->activeInHierarchy()) continue;
                const Vec2 at =
                    View::main(host_.runtime()).worldToScreen(o->transform().position());
                // The margin itself still counts as on the screen: x may be anywhere from -80 to
                // 1360.
                const bool off = at.x < -kMargin || at.x > kWidth + kMargin || at.y < -kMargin ||
                                 at.y > kHeight + kMargin;
                if (!off) continue;
                // Index and generation together make the key, so two objects that share an index
                // but not a generation are counted apart.
                const std::uint64_t key = (std::uint64_t{o->id().index} << 32) | o->id().generation;
                seen.insert(key);
                Lost& lost = lost_[key];
                lost.seconds += seconds;
                lost.path = o->path();
                lost.at = at;
            }
        // Entries not seen off the screen this time are erased, so the seconds cover one unbroken
        // absence: five seconds outside followed by one sample inside starts again from zero.
        for (auto it = lost_.begin(); it != lost_.end();)
            it = seen.count(it->first) ? std::next(it) : lost_.erase(it);
    }

    std::string check() {
        if (!errors_.first.empty()) return "logged error: " + errors_.first;
        for (const auto& [key, lost] : lost_)
            if (lost.seconds >= kLostAfter) {
                char where[64];
                std::snprintf(where, sizeof where, "(%.0f, %.0f)", lost.at.x, lost.at.y);
                return "\"" + lost.path + "\" is off the screen at " + where + " for good";
            }
        return {};
    }

    // The path and place are stored with the time, so the report needs no access to the object
    // itself.
    struct Lost {
        double seconds = 0;
        std::string path;
        Vec2 at{};
    };

    const MonkeyOptions& options_;
    GameHost& host_;
    const ErrorWatch& errors_;
    PointerDriver& pointers_;
    AdDriver* ads_;
    std::mt19937_64 rng_;
    std::vector<std::string> scenes_;
    std::set<int> held_;
    std::map<std::uint64_t, Lost> lost_;
    // The last fill setting sent to the driver; the first flip sends false.
    bool fill_ = true;
    int event_ = 0;
    long frames_ = 0;
    std::string what_;
};

std::vector<std::string>& watchedTags() {
    // process-wide: the game's registration, made before any run
    static std::vector<std::string> tags;
    return tags;
}

// A whole number in [low, high], or nullopt.
std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
    // The end pointer catches trailing text such as "12x", and errno catches numbers too large for
    // the type, which strtoll would otherwise return as its limit.
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || n < low || n > high) return std::nullopt;
    return n;
}

constexpr long long kLargestSeed = 1ll << 62;
// Fits an int, so the casts in run() lose nothing.
constexpr long long kMostEvents = 100'000'000;

std::string seedProblem(const std::string& text) {
    if (wholeNumber(text, 0, kLargestSeed)) return {};
    return "--monkey: expected a seed (a whole number), found \"" + text + "\"";
}

constexpr const char* kEvents = "--events";
constexpr const char* kMemory = "--memory";  // the peak memory every this many events

// An empty result means that the text is acceptable.
std::string countProblem(const char* option, const std::string& text) {
    if (wholeNumber(text, 1, kMostEvents)) return {};
    return std::string(option) + ": expected a whole number of events, found \"" + text + "\"";
}
std::string eventsProblem(const std::string& text) {
    return countProblem(kEvents, text);
}
std::string memoryProblem(const std::string& text) {
    return countProblem(kMemory, text);
}

// The dereferences rely on the text having passed the problem functions above, which use the same
// ranges; change a range in both places. An option not given keeps the default in MonkeyOptions.
int run(const ToolRequest& request) {
    MonkeyOptions options{.contentRoot = request.contentRoot, .watchedTags = watchedTags()};
    options.seed =
        static_cast<std::uint64_t>(*wholeNumber(*request.value("--monkey"), 0, kLargestSeed));
    if (const std::string* events = request.value(kEvents))
        options.events = static_cast<int>(*wholeNumber(*events, 1, kMostEvents));
    if (const std::string* every = request.value(kMemory))
        options.memoryEvery = static_cast<int>(*wholeNumber(*every, 1, kMostEvents));
    return runMonkey(options);
}

}  // namespace

void setMonkeyWatchedTags(std::vector<std::string> tags) {
    // Replaces the whole list; run() copies it when the command starts, so later changes do not
    // reach a run under way.
    watchedTags() = std::move(tags);
}

void registerMonkeyTool() {
    registerTool(
        {.option = "--monkey",
         .options = {{"--monkey", seedProblem}, {kEvents, eventsProblem}, {kMemory, memoryProblem}},
         .usage =
             [] {
                 return std::string("playhouse --headless --monkey SEED [--events N] [--memory N]");
             },
         .run = run});
}

int runMonkey(const MonkeyOptions& options) {
    TempData data;
    auto errors = std::make_shared<ErrorWatch>();
    Log::add(errors);  // before the host, so an error while it starts counts too
    int code = 0;
    {
        // The host lives in an inner block so that it is destroyed before the error watch is
        // removed and the data directory deleted.
        GameHost host(HostOptions{.contentRoot = options.contentRoot, .dataDir = data.dir});
        host.network().setReachable(true);
        EngineParts parts = installEngineParts(host, Front::Headless);
        if (!parts.hooks.pointers) {
            std::fprintf(stderr, "monkey: no pointer input in this build\n");
            // This early return skips the removal at the end, so the watch is taken off here.
            Log::remove(errors);
            return 1;
        }
        Monkey monkey(options, host, parts, *errors);
        std::string fault;
        const std::string& first = startScenes().first;
        // A failed load is reported through the same path as event 0 with no act name. An error
        // logged during startup surfaces at the check after event 1.
        if (!host.loadScene(first)) fault = "cannot load \"" + first + "\"";
        if (fault.empty()) fault = monkey.run();
        if (!fault.empty()) {
            const Scene* scene = host.runtime().activeScene();
            std::fprintf(stderr, "monkey: seed %llu, event %d (%s) in \"%s\": %s\n",
                         static_cast<unsigned long long>(options.seed), monkey.event(),
                         monkey.what().c_str(), scene ? scene->name().c_str() : "", fault.c_str());
            code = 1;
        } else {
            std::fprintf(stderr, "monkey: seed %llu, %d events, %ld frames, no fault\n",
                         static_cast<unsigned long long>(options.seed), options.events,
                         monkey.frames());
        }
    }
    Log::remove(errors);
    return code;
}

}  // namespace engine
