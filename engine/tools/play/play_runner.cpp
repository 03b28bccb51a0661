/*
 * Carries out a parsed play script against a running game, one command at a time, and stops at the
 * first that fails. Each command goes through step, which acts on the host directly or passes it
 * to the pointer, ad or expectation handler; an empty string means success and other text is the
 * problem. Game time advances only where a command steps frames, so expectations look at the state
 * the previous commands left. A log watch built from the whole script is attached for the length
 * of the run, so the lines it will ask about are collected from the start.
 */
#include "engine/tools/play/play_runner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <sstream>

#include "engine/app/game_host.h"
#include "engine/core/type_info.h"
#include "engine/render/drawable.h"

namespace engine {

namespace {

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Rounds to two decimals for messages: 1.239 prints as 1.24. Values that would round to zero
// become plain 0, so -0.004 does not print as -0.
std::string number(double v) {
    std::ostringstream out;
    out << (std::fabs(v) < 0.005 ? 0.0 : std::round(v * 100) / 100);
    return out.str();
}

std::string vec(Vec3 v) {
    return number(v.x) + " " + number(v.y) + " " + number(v.z);
}

// The tolerance absorbs float rounding, since positions are floats while the script's numbers are
// doubles.
bool near(double a, double b) {
    return std::fabs(a - b) <= 0.01;
}

// Rotations compare as angles: -20 and 340 are the same pose.
bool nearAngle(double a, double b) {
    // The remainder lies in 0 to 360, and the shorter way round is taken: 359.995 against 0
    // differs by 0.005, not by nearly a full turn.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d) <= 0.01;
}

std::string found(const std::string& expected, const std::string& actual) {
    return "expected " + expected + ", found " + actual;
}

const char* onOff(bool b) {
    return b ? "true" : "false";
}

}  // namespace

// Watches the log for the lines the script's `expect log` and `expect not log` name, as
// they are written, and keeps those since the last line found: the host keeps only the
// latest lines, and a long wait may write more than it keeps. Repeats of a line are
// counted, not copied.
class PlayRunner::LogWatch : public LogSink {
public:
    // Collects each distinct text once, so a line maps to a single index however many commands
    // name it.
    explicit LogWatch(const std::vector<PlayCommand>& commands) {
        for (const PlayCommand& c : commands)
            if (c.kind == PlayKind::ExpectLog || c.kind == PlayKind::ExpectNotLog)
                if (std::find(texts_.begin(), texts_.end(), c.names[0]) == texts_.end())
                    texts_.push_back(c.names[0]);
    }
    void write(LogLevel, std::string_view line) override {
        // The search needs no lock because texts_ does not change after construction; only seen_
        // is shared with writers. Lines must match in full, not in part.
        const auto it = std::find(texts_.begin(), texts_.end(), line);
        if (it == texts_.end()) return;
        const auto text = static_cast<std::size_t>(it - texts_.begin());
        std::lock_guard lock(mutex_);
        // Only a repeat of the latest run raises its count. A, A, B, A is kept as A twice, B once,
        // A once, which preserves the order that find depends on.
        if (!seen_.empty() && seen_.back().text == text)
            ++seen_.back().times;
        else
            seen_.push_back({text, 1});
    }
    // Whether the line was written since the last one found; found, the lines up to it
    // are done with.
    bool find(const std::string& line, bool consume) {
        // Texts come from the same commands that are later run, so the lookup succeeds for them;
        // any other text would get an index that no run has.
        const auto it = std::find(texts_.begin(), texts_.end(), line);
        const auto text = static_cast<std::size_t>(it - texts_.begin());
        std::lock_guard lock(mutex_);
        auto run =
            std::find_if(seen_.begin(), seen_.end(), [&](const Run& r) { return r.text == text; });
        if (run == seen_.end()) return false;
        if (consume) {
            // Uses up one occurrence and drops the runs before it. With A twice and then B,
            // finding A leaves one A and B; finding B instead erases everything, the unread A's
            // included.
            if (--run->times == 0) ++run;
            seen_.erase(seen_.begin(), run);
        }
        return true;
    }

private:
    struct Run {
        std::size_t text;  // into texts_
        std::size_t times;
    };
    std::vector<std::string> texts_;  // fixed before the watch is added to the log
    std::mutex mutex_;                // the ad network logs from its own thread
    std::vector<Run> seen_;
};

PlayRunner::PlayRunner(GameHost& host, PlayHooks hooks, std::string shotsDir)
    : host_(host), hooks_(hooks), shotsDir_(std::move(shotsDir)) {}

PlayRunner::~PlayRunner() = default;

// Runs the commands in order; the first problem ends the run, and its message carries the script
// line and the command.
PlayOutcome PlayRunner::run(const std::vector<PlayCommand>& commands) {
    log_ = std::make_shared<LogWatch>(commands);
    Log::add(log_);
    // Takes the watch off the log on every way out, including an early return or an exception. It
    // holds a reference to log_, so log_ must not be reassigned during the run.
    struct Detach {
        std::shared_ptr<LogWatch>& watch;
        ~Detach() { Log::remove(watch); }
    } detach{log_};
    for (const PlayCommand& c : commands) {
        std::string problem = step(c);
        if (!problem.empty())
            return {1, "line " + std::to_string(c.line) + ": " + describe(c) + ": " + problem};
    }
    return {};
}

void PlayRunner::frames(int count) {
    for (int i = 0; i < count; ++i) host_.frame(kFrame);
}

// Returns null and fills in problem when nothing matches; problem is untouched on success.
// Inactive objects are found too, so a script can check that something is hidden.
GameObject* PlayRunner::object(const std::string& name, std::string& problem) const {
    GameObject* o = host_.runtime().findObject(name, /*includeInactive=*/true);
    // A path whose first name is no root starts at the first object of that name, wherever
    // it sits: "Boy3/face/grin" follows a character onto any seat.
    if (const auto slash = name.find('/'); !o && slash != std::string::npos && slash > 0)
        if (GameObject* first =
                host_.runtime().findObject(name.substr(0, slash), /*includeInactive=*/true))
            if (Transform* t = first->transform().find(name.substr(slash + 1)))
                o = &t->gameObject();
    // Reached with a null object when the full name, the first name of the path or the rest of the
    // path below it was not found.
    if (!o) problem = "no object " + quoted(name) + " in the scene";
    return o;
}

// Returns the problem, or an empty string when the command succeeded.
std::string PlayRunner::step(const PlayCommand& c) {
    switch (c.kind) {
        case PlayKind::Scene:
            if (!host_.loadScene(c.names[0])) return "the scene could not be loaded (see the log)";
            return {};
        case PlayKind::Wait:
            // Rounds to the nearest frame because the division can land just under a whole number,
            // and a plain cast would then lose a frame.
            frames(static_cast<int>(std::lround(c.numbers[0] / kFrame)));
            return {};
        case PlayKind::WaitFrames:
            frames(static_cast<int>(c.numbers[0]));
            return {};
        case PlayKind::Click:
        case PlayKind::DragTo:
        case PlayKind::DragBy:
        case PlayKind::Press:
        case PlayKind::Move:
        case PlayKind::Release:
            return pointerStep(c);
        case PlayKind::Network:
            host_.network().setReachable(c.flag);
            return {};
        case PlayKind::Background:
            // No frame is run here or for the network and foreground commands; the script must
            // wait for the game to react.
            host_.lifecycle().setBackground();
            return {};
        case PlayKind::Foreground:
            host_.lifecycle().setForeground();
            return {};
        case PlayKind::AdClose:
        case PlayKind::AdReward:
        case PlayKind::AdFill:
            return adStep(c);
        case PlayKind::Shot: {
            // Tested before the hook, so a script with shots still passes in a build that cannot
            // draw when no pictures were asked for.
            if (shotsDir_.empty()) return {};  // pictures only when asked for
            if (!hooks_.shots) return "this build draws no pictures";
            std::filesystem::create_directories(shotsDir_);
            std::string error;
            if (!hooks_.shots->shoot(shotsDir_ + "/" + c.names[0] + ".png", error)) return error;
            return {};
        }
        // Everything not handled above is taken as an expectation; a kind that is unknown there
        // too ends in an error when its object is found.
        default:
            return expect(c);
    }
}

std::string PlayRunner::pointerStep(const PlayCommand& c) {
    PointerDriver* p = hooks_.pointers;
    if (!p) return "pointer input is not part of this build yet";
    std::string problem;
    // Finds an object's point on the screen. On failure it returns nullopt and leaves the reason
    // in problem, which the callers return.
    auto centre = [&](const std::string& name) -> std::optional<Vec2> {
        GameObject* o = object(name, problem);
        if (!o) return std::nullopt;
        auto at = p->screenPoint(*o);
        if (!at) problem = quoted(name) + " is not on the screen";
        return at;
    };
    switch (c.kind) {
        case PlayKind::Press:
            // Press, move and release take screen coordinates as written and leave the pointer's
            // state to the script, so a press stays down until some later release.
            p->press(c.pointer, {float(c.numbers[0]), float(c.numbers[1])});
            break;
        case PlayKind::Move:
            p->move(c.pointer, {float(c.numbers[0]), float(c.numbers[1])});
            break;
        case PlayKind::Release:
            p->release(c.pointer);
            break;
        case PlayKind::Click: {
            auto at = centre(c.names[0]);
            if (!at) return problem;
            p->press(c.pointer, *at);
            // A frame between press and release lets the game see the pointer down before it goes
            // up.
            frames(1);
            p->release(c.pointer);
            break;
        }
        default: {  // a drag: press, ten moves a frame apart, release
            auto from = centre(c.names[0]);
            if (!from) return problem;
            Vec2 to;
            if (c.kind == PlayKind::DragTo) {
                // The target is found before the press, so a missing one fails without leaving the
                // pointer down. Its place is read once, and a target that moves during the drag is
                // not followed.
                auto target = centre(c.names[1]);
                if (!target) return problem;
                to = *target;
            } else {
                to = *from + Vec2{float(c.numbers[0]), float(c.numbers[1])};
            }
            p->press(c.pointer, *from);
            frames(1);
            constexpr int kSteps = 10;
            for (int i = 1; i <= kSteps; ++i) {
                // Each step is a tenth of the way: from x 100 to 200 the first move goes to 110
                // and the tenth reaches 200. With the frames for press and release, a drag takes
                // 12 frames.
                p->move(c.pointer, *from + (to - *from) * (float(i) / kSteps));
                frames(1);
            }
            p->release(c.pointer);
            break;
        }
    }
    frames(1);  // the event is handled in the frame after it
    return {};
}

std::string PlayRunner::adStep(const PlayCommand& c) {
    AdDriver* ads = hooks_.ads;
    if (!ads) return "the ad network is not part of this build yet";
    // Setting the fill needs no ad on show and runs no frame, unlike closing or rewarding.
    if (c.kind == PlayKind::AdFill) {
        ads->setFill(c.flag);
        return {};
    }
    const bool done = c.kind == PlayKind::AdClose ? ads->close() : ads->reward();
    // The driver's false result is treated as a script error, so a script cannot close an ad that
    // never appeared unnoticed.
    if (!done) return "no ad is showing";
    frames(1);
    return {};
}

std::string PlayRunner::expect(const PlayCommand& c) {
    std::string problem;
    // Scene and log expectations come before the object lookup because their first name is a scene
    // or a log line, not an object.
    if (c.kind == PlayKind::ExpectScene) {
        const Scene* scene = host_.runtime().activeScene();
        const std::string name = scene ? scene->name() : std::string("(none)");
        return name == c.names[0] ? std::string() : found(quoted(c.names[0]), quoted(name));
    }
    if (c.kind == PlayKind::ExpectLog || c.kind == PlayKind::ExpectNotLog) {
        const bool expectNot = c.kind == PlayKind::ExpectNotLog;
        // `expect log` uses up the line it finds, so a second one needs another occurrence.
        // `expect not log` leaves the record alone, and so looks at everything since the last line
        // found.
        if (log_->find(c.names[0], /*consume=*/!expectNot))
            return expectNot ? "the line was logged" : std::string();
        return expectNot ? std::string() : "no such log line since the last expect log";
    }
    GameObject* o = object(c.names[0], problem);
    if (!o) return problem;
    const Transform& t = o->transform();
    switch (c.kind) {
        case PlayKind::ExpectActive: {
            // Counts the parents as well: an object under an inactive parent is not active here.
            const bool active = o->activeInHierarchy();
            return active == c.flag ? std::string() : found(onOff(c.flag), onOff(active));
        }
        case PlayKind::ExpectParent: {
            const Transform* parent = t.parent();
            const std::string name = parent ? parent->gameObject().name() : std::string("(root)");
            const std::string path = parent ? parent->gameObject().path() : std::string();
            // Either the parent's bare name or its full path is accepted; an object without a
            // parent answers to "(root)".
            if (name == c.names[1] || path == c.names[1]) return {};
            return found(quoted(c.names[1]), quoted(name));
        }
        case PlayKind::ExpectPosition: {
            // Compares the position relative to the parent, not the one in the world; scale and
            // rotation are local as well.
            const Vec3 p = t.localPosition();
            const Vec3 want{float(c.numbers[0]), float(c.numbers[1]), float(c.numbers[2])};
            if (near(p.x, want.x) && near(p.y, want.y) && near(p.z, want.z)) return {};
            return found(vec(want), vec(p));
        }
        case PlayKind::ExpectScale: {
            const Vec3 s = t.localScale();
            const Vec3 want{float(c.numbers[0]), float(c.numbers[1]), float(c.numbers[2])};
            if (near(s.x, want.x) && near(s.y, want.y) && near(s.z, want.z)) return {};
            return found(vec(want), vec(s));
        }
        case PlayKind::ExpectRotation: {
            const double r = t.localRotation();
            return nearAngle(r, c.numbers[0]) ? std::string()
                                              : found(number(c.numbers[0]), number(r));
        }
        case PlayKind::ExpectPlaying: {
            if (!hooks_.audio) return "sound is not part of this build yet";
            auto playing = hooks_.audio->playing(*o);
            // An empty optional means that there is no sound source, which is a different failure
            // from a source that is silent.
            if (!playing) return quoted(c.names[0]) + " has no sound source";
            return *playing == c.flag ? std::string() : found(onOff(c.flag), onOff(*playing));
        }
        case PlayKind::ExpectEnabled: {
            for (const auto& component : o->components()) {
                // The first component with this type name decides; later ones of the same type are
                // not looked at.
                if (component->type().name != c.names[1]) continue;
                const bool enabled = component->enabled();
                return enabled == c.flag ? std::string() : found(onOff(c.flag), onOff(enabled));
            }
            return quoted(c.names[0]) + " has no " + c.names[1];
        }
        case PlayKind::ExpectOpacity: {
            const auto* drawing = o->findComponent<Drawable>();
            if (!drawing) return quoted(c.names[0]) + " draws nothing";
            // This is the alpha of the object's own tint; nothing here multiplies in that of its
            // parents.
            const double alpha = drawing->tint().a;
            return near(alpha, c.numbers[0]) ? std::string()
                                             : found(number(c.numbers[0]), number(alpha));
        }
        default:
            return "this command cannot be run";
    }
}

}  // namespace engine
