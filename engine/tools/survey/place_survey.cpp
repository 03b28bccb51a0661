/*
 * Loads one place, waits until it has settled, and surveys it in one of three modes, giving back a
 * list of records. Each mode first measures the same buttons, draggables and slots and derives the
 * same ordered list of trials. Look then reports sizes, reach and placing with that list,
 * Untouched writes pictures and sound of a load nobody touches, and Trial acts on one object
 * through the pointer and judges what follows. The modes run in separate processes, so they agree
 * by repetition alone: an object number, a trial number or a frame number must mean the same in
 * each load. What is particular to a game comes in through the survey hooks.
 */
#include "engine/tools/survey/place_survey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/ads/ad_layout.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/particles.h"
#include "engine/tools/survey/survey_hooks.h"
#include "engine/tools/survey/survey_load.h"
#include "engine/tools/survey/touch_area.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer.h"

namespace engine {

namespace {

using Limits = SurveyLimits;

constexpr double kLongestLoad = 12;  // seconds a place may take to settle
constexpr double kDefaultLoad = 6;   // without a readiness hook
constexpr int kAfterReady = 15;      // frames more: the banner is back, the panel's fade done
constexpr int kTapFrames = 2;        // a tap: press, two frames, release
// With a window of 0.5 s this gives five pictures per tap.
constexpr int kSampleEvery = 6;      // a picture every 0.1 s of the answer window
constexpr int kDragSteps = 10;       // as a play script's drag
constexpr int kSeatFrames = 90;      // after the release: the fall onto the seat
constexpr int kCarryFrames = 60;
constexpr int kSettleFrames = 6;  // after a seat takes a character, as a child first sees it
constexpr float kScreenW = Camera::kScreenWidth, kScreenH = Camera::kScreenHeight;
// Sound is heard in blocks of 10 ms; a block counts when what the tap added is above the
// floor and no more than 6 dB under the music playing anyway.
constexpr int kBlock = kMixRate / 100;
// A root mean square over both channels of a block, in the mixer's sample units.
constexpr double kSoundFloor = 0.01;
// A ratio of such levels: with music at 0.1, what the tap adds must reach 0.05 to count.
constexpr double kOverMusic = 0.5;

// The format must take exactly one double. The result is cut at 63 characters, so longer sentences
// are pieced together from several calls: the first half of the banner flag already takes 56
// characters without its digits.
std::string figure(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Plurals are made with a plain "s": 1 gives "1 button", 0 gives "0 buttons".
std::string count(int n, const char* thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// Whether the object has a component of kind T, live or not.
template <class T>
bool has(const GameObject& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const T*>(c.get())) return true;
    return false;
}

// Objects are known across fresh loads by their place in the hierarchy order: every load
// of a place runs the same frames and builds the same tree.
std::vector<GameObject*> allObjects(const Runtime& runtime) {
    // A snapshot: frames run later may add or remove objects, so each user takes its own list
    // instead of keeping one.
    std::vector<GameObject*> all;
    runtime.forEachObject([&](GameObject& o) { all.push_back(&o); });
    return all;
}

// Gives -1 for an object that is not in the list, which objectAt() answers with null.
int numberOf(const std::vector<GameObject*>& all, const GameObject* object) {
    const auto it = std::find(all.begin(), all.end(), object);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

// One object as measured on this load. The roles may combine: a button that is also a slot gets
// both a tap and a seat trial. An empty box means that no area was found, or for a slot that its
// collider is absent or off, and the trial that needs the box then returns without acting.
struct Surveyed {
    int number = -1;
    std::string path;
    bool button = false, drag = false, character = false, item = false;
    int slot = -1;  // its place in the hooks' slot list
    std::optional<ScreenBox> buttonBox, dragBox, slotBox;
    // In seconds after the release, and not below zero.
    double delay = 0;  // of a button's answer
};

// The list of these is rebuilt in each process, so a trial travels between processes as nothing
// but its position in that list.
struct Trial {
    enum class Kind { Tap, Seat, Carry } kind;
    int object;  // index into the surveyed list
};

// One instance does one run. run() fills load_, readyFrame_ and objects_ in that order, and the
// mode's own work relies on all three.
class PlaceSurvey {
public:
    explicit PlaceSurvey(const PlaceSurveyRun& what) : what_(what), hooks_(surveyHooks()) {}

    std::vector<SurveyRecord> run() {
        load_ = std::make_unique<SurveyLoad>(what_.contentRoot, what_.scene);
        if (!load_->loaded()) {
            error("cannot load the place");
            return std::move(records_);
        }
        // Kept before anything acts, because the sample frames and the end of the recordings are
        // counted from it.
        readyFrame_ = settle(*load_);
        look(*load_);
        std::vector<Trial> trials;
        // The order is by object, and within an object tap, seat, carry. A button on the first
        // object and a slot that is also an item on the second give trials 0, 1 and 2. This must
        // not depend on the mode, or a number from the look would pick another trial here.
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            const int k = static_cast<int>(i);
            if (objects_[i].button) trials.push_back({Trial::Kind::Tap, k});
            if (objects_[i].slot >= 0) trials.push_back({Trial::Kind::Seat, k});
            if (objects_[i].item) trials.push_back({Trial::Kind::Carry, k});
        }
        switch (what_.mode) {
            case PlaceSurveyRun::Mode::Look:
                // One record per trial in list order, without text. The 1 tells the parent process
                // that this trial needs an untouched load to compare with.
                for (const Trial& t : trials)
                    records_.push_back(
                        {SurveyRecord::Kind::Trial, t.kind == Trial::Kind::Tap ? 1 : 0, {}});
                break;
            case PlaceSurveyRun::Mode::Untouched:
                untouched();
                break;
            case PlaceSurveyRun::Mode::Trial:
                // The number comes from the look of another process, so a load that listed fewer
                // trials has to be caught before indexing.
                if (what_.trial < 0 || what_.trial >= static_cast<int>(trials.size()))
                    error("no trial " + std::to_string(what_.trial) + " on this load");
                else
                    runTrial(trials[static_cast<std::size_t>(what_.trial)]);
                break;
        }
        // A member is not moved by a plain return, hence the explicit move. It leaves records_
        // empty, so an instance is spent after one run.
        return std::move(records_);
    }

private:
    // The other modes repeat the look's measuring because they need its lists. Were they to report
    // it too, the same flag would appear once per process.
    bool reporter() const { return what_.mode == PlaceSurveyRun::Mode::Look; }
    // An error makes the whole survey end with exit code 1.
    void error(std::string text) {
        records_.push_back({SurveyRecord::Kind::Error, -1, std::move(text)});
    }
    // A note is printed as something not judged and leaves the exit code alone.
    void note(std::string text) {
        records_.push_back({SurveyRecord::Kind::Note, -1, std::move(text)});
    }
    // A flag carries the object's number, by which the report joins it with flags from other loads
    // of the place. It also turns the exit code to 1.
    void flag(const Surveyed& o, std::string text) {
        records_.push_back({SurveyRecord::Kind::Flag, o.number, std::move(text)});
    }

    // The frame at which every load of the place is surveyed.
    long settle(SurveyLoad& s) {
        // Without a hook nothing tells when the place is ready, so a fixed time of frames has to
        // do.
        if (!hooks_.ready) {
            s.frames(static_cast<int>(kDefaultLoad * kFramesPerSecond));
        } else {
            // Stepping one frame at a time stops each load at the first frame the hook accepts.
            // Coarser steps would only delay that; the limit keeps a place that never gets ready
            // from running on.
            const long last = static_cast<long>(kLongestLoad * kFramesPerSecond);
            while (s.frame() < last && !hooks_.ready(s.runtime())) s.frames(1);
            if (s.frame() >= last && reporter())
                note(figure("the place is not ready after %.0f s: surveyed as it stands",
                            kLongestLoad));
        }
        // Run in both cases, and included in the frame number returned.
        s.frames(kAfterReady);
        return s.frame();
    }

    // What the first load shows: the objects, their touch areas, reach, screen and banner.
    void look(SurveyLoad& s) {
        const std::vector<GameObject*> all = allObjects(s.runtime());
        // Keyed by number, so an object met as a button, a draggable and a slot target still has
        // one entry, and the entries come out in hierarchy order whichever loop found them first.
        std::map<int, Surveyed> found;
        auto entry = [&](GameObject* o) -> Surveyed& {
            const int n = numberOf(all, o);
            Surveyed& e = found[n];
            e.number = n;
            e.path = o->path();
            return e;
        };
        int hidden = 0, switchedOff = 0;
        for (GameObject* o : all) {
            const bool anyButton = has<Button>(*o), anyDrag = has<DragHandler>(*o);
            if (!o->activeInHierarchy()) {
                // Adds one per object, even when it has both a button and a drag handler.
                hidden += anyButton || anyDrag;
                continue;
            }
            const Button* b = findHandler<Button>(*o);
            // The object has a Button component, but findHandler gives none or one that is not
            // clickable. It is counted for a note and gets no tap trial.
            if (anyButton && !(b && b->clickable())) ++switchedOff;
            if (b && b->clickable()) {
                Surveyed& e = entry(o);
                e.button = true;
                // The box may come back empty; judgeTouch() flags that and tap() then has nothing
                // to press.
                e.buttonBox = largestBox(touchBoxes(*o, buttonOwner));
                // A negative delay is taken as 0, so the answer window cannot open before the
                // release.
                if (hooks_.answerDelay) e.delay = std::max(0.0, hooks_.answerDelay(*o));
            }
            if (findHandler<DragHandler>(*o)) {
                Surveyed& e = entry(o);
                e.drag = true;
                e.dragBox = largestBox(touchBoxes(*o, dragOwner));
                e.character = hooks_.isCharacter && hooks_.isCharacter(*o);
                // An object that both hooks claim counts as a character and gets no carry trial.
                e.item = !e.character && hooks_.isItem && hooks_.isItem(*o);
            }
        }
        const std::vector<SurveySlot> slots =
            hooks_.slots ? hooks_.slots(s.runtime()) : std::vector<SurveySlot>{};
        for (std::size_t j = 0; j < slots.size(); ++j) {
            GameObject* target = slots[j].target;
            // A slot lacking its target or its seat is passed over without a note.
            if (!target || !slots[j].seat) continue;
            if (!target->activeInHierarchy()) {
                ++hidden;
                continue;
            }
            Surveyed& e = entry(target);
            // The entry belongs to the target, the object a character is dropped on. The seat,
            // where the character should end up, may be another object and is kept aside in
            // slotAt_.
            e.slot = static_cast<int>(j);
            slotAt_[e.slot] = {numberOf(all, slots[j].seat), slots[j].seat->path()};
            // With the collider off or absent slotBox stays empty. The look then notes the slot as
            // not judged, and its seat trial returns at once.
            if (const auto* box = target->findComponent<BoxCollider2D>();
                box && box->isActiveAndEnabled())
                e.slotBox = colliderBox(*box);
        }
        // The map runs by ascending number, which makes the index in objects_, and with it the
        // trial order, the same in each load.
        for (auto& [n, e] : found) objects_.push_back(e);
        // Both hooks must be present. Without them the list stays empty, and the seat and carry
        // trials end in a note for want of a character, not in a flag.
        for (GameObject* o : all)
            if (o->activeInHierarchy() && hooks_.isCharacter && hooks_.isCharacter(*o) &&
                hooks_.isFree && hooks_.isFree(*o))
                freeCharacters_.push_back(numberOf(all, o));
        // The lists above are needed in each mode; what follows only writes records.
        if (!reporter()) return;
        // What a child cannot act on at load, and what only size and reach judge.
        if (hidden > 0)
            note(count(hidden, "object") +
                 " with a button, a drag handler or a slot hidden at load");
        if (switchedOff > 0) note(count(switchedOff, "button") + " switched off at load");
        const auto plain = std::count_if(objects_.begin(), objects_.end(), [](const Surveyed& o) {
            return o.drag && !o.character && !o.item;
        });
        // The report prints "not judged: " in front of a note, so this one names just what is left
        // out.
        if (plain > 0)
            note("the seat and carry of " + count(static_cast<int>(plain), "draggable") +
                 " neither a character nor an item (size and reach are judged)");
        for (const Surveyed& o : objects_) {
            // Written for flagged and unflagged objects alike: the report counts objects by these
            // records and takes the path printed beside a flag from them.
            records_.push_back({SurveyRecord::Kind::Object, o.number, o.path});
            if (o.button) judgeTouch(s, o, o.buttonBox, buttonOwner, "button");
            if (o.drag) judgeTouch(s, o, o.dragBox, dragOwner, "drag");
            if (o.slot >= 0) {
                if (!o.slotBox)
                    note("\"" + o.path +
                         "\": a slot whose box collider is off (taken) is not judged");
                else
                    judgePlace(o, *o.slotBox);
            }
        }
    }

    // Judges one role at a time. An object that is both button and draggable comes here twice,
    // with a different box and a different owner function.
    void judgeTouch(SurveyLoad& s, const Surveyed& o, const std::optional<ScreenBox>& box,
                    PressOwner owner, const char* role) {
        if (!box) {
            flag(o, std::string("no touch area for its ") + role);
            return;
        }
        // The shorter side decides: a box of 200 by 50 px is flagged since 50 is below 64, while a
        // side of exactly 64 passes.
        if (box->shorter() < Limits::kSmallestTouch)
            flag(o, std::string(role) + " touch area " + figure("%.0f px", box->shorter()) +
                        figure(" (< %.0f)", Limits::kSmallestTouch));
        const Vec2 c = box->centre();
        GameObject* object = objectAt(s, o);
        GameObject* hit = topmostAt(s.runtime(), worldAt(s.runtime(), c));
        GameObject* reached = owner(hit);
        // The press may land on another object and still be right, as long as owner() leads from
        // there to this one. The flag names what was hit, not the owner, because that is what lies
        // in the way.
        if (object && reached != object)
            flag(o, std::string("a press at its centre ") + figure("(%.0f, ", c.x) +
                        figure("%.0f)", c.y) + " reaches " +
                        (hit ? "\"" + hit->path() + "\"" : std::string("nothing")));
        judgePlace(o, *box);
    }

    void judgePlace(const Surveyed& o, const ScreenBox& box) {
        // Half a pixel of slack on each side absorbs rounding: a left edge at -0.4 passes, one at
        // -0.6 is flagged.
        if (box.left < -0.5f || box.top < -0.5f || box.right > kScreenW + 0.5f ||
            box.bottom > kScreenH + 0.5f)
            flag(o, "off the screen " + figure("(%.0f, ", box.left) + figure("%.0f)", box.top) +
                        figure(" to (%.0f, ", box.right) + figure("%.0f)", box.bottom));
        const ScreenRect banner = bannerRect(AdSize::fullWidth(), AdPosition::Top);
        // Any overlap counts, touching edges do not: under a strip that ends at 100 px, a box
        // starting at 100 passes and one starting at 99 is flagged.
        if (box.top < banner.y + banner.h && box.bottom > banner.y && box.right > banner.x &&
            box.left < banner.x + banner.w)
            flag(o,
                 figure("under the top banner (its top at %.0f px, the strip ends at ", box.top) +
                     figure("%.0f px)", banner.y + banner.h));
    }

    GameObject* objectAt(SurveyLoad& s, const Surveyed& o) const {
        return objectAt(s, o.number, o.path);
    }
    // Number and path must both agree. If an earlier object is gone, number 7 may now name what
    // used to be number 8, and the differing path turns that into null instead of a trial on the
    // wrong object.
    GameObject* objectAt(SurveyLoad& s, int number, const std::string& path) const {
        const std::vector<GameObject*> all = allObjects(s.runtime());
        if (number < 0 || number >= static_cast<int>(all.size())) return nullptr;
        GameObject* o = all[static_cast<std::size_t>(number)];
        return o->path() == path ? o : nullptr;
    }

    void runTrial(const Trial& t) {
        const Surveyed& o = objects_[static_cast<std::size_t>(t.object)];
        // An exception, such as one for an unreadable untouched run, becomes an error record with
        // the object's path. The process still writes its records and ends normally.
        try {
            switch (t.kind) {
                case Trial::Kind::Tap:
                    tap(o);
                    break;
                case Trial::Kind::Seat:
                    seat(o);
                    break;
                case Trial::Kind::Carry:
                    carry(o);
                    break;
            }
        } catch (const std::exception& e) {
            error("\"" + o.path + "\": the trial stopped: " + e.what());
        }
    }

    // ---- the tap: pixels and sound beside an untouched load of the same frames ----

    static std::vector<long> sampleFrames(long release, double delay) {
        // For a release at frame r without delay, at 60 frames a second, this gives r+6, r+12,
        // r+18, r+24 and r+30. The untouched run and the tap both call it, and must pass the same
        // values to get pictures of the same frames.
        std::vector<long> at;
        const long from = release + static_cast<long>(std::lround(delay * kFramesPerSecond));
        for (long f = from + kSampleEvery;
             f <= from + static_cast<long>(Limits::kAnswerWindow * kFramesPerSecond);
             f += kSampleEvery)
            at.push_back(f);
        return at;
    }
    // The frame at which tap() lets go. The untouched load counts from it too, although nothing is
    // pressed there.
    long releaseFrame() const { return readyFrame_ + kTapFrames; }
    // Heard until the longest sound that starts in the window has run.
    long lastHeard(double delay) const {
        // Without delay this is 0.5 + 0.15 s, 39 frames at 60 a second, and one more: release +
        // 40. A sound that begins at the very end of the window can then still reach the shortest
        // length that counts.
        return releaseFrame() +
               static_cast<long>(std::lround(
                   (delay + Limits::kAnswerWindow + Limits::kShortestSound) * kFramesPerSecond)) +
               1;
    }

    // The untouched run: pictures at every sample frame of the place's taps, and its
    // sound, written for the taps to compare with: frame count, then per frame its
    // number and picture, then the number of samples and the samples.
    void untouched() {
        // One recording serves the taps of the whole place, so it holds the union of their frames.
        // The set drops duplicates and keeps them ascending, which the load needs as it runs
        // forward through them.
        std::set<long> want;
        long until = releaseFrame();
        for (const Surveyed& b : objects_)
            if (b.button) {
                for (long f : sampleFrames(releaseFrame(), b.delay)) want.insert(f);
                until = std::max(until, lastHeard(b.delay));
            }
        SurveyLoad& s = *load_;
        // Listening starts at the ready frame here and in tap(). The two recordings are subtracted
        // sample by sample, so both must begin at the same frame.
        s.listen();
        std::FILE* out = what_.untouched;
        const auto put = [out](const void* data, std::size_t bytes) {
            if (bytes && std::fwrite(data, 1, bytes, out) != bytes)
                throw std::runtime_error("cannot write the untouched run");
        };
        // Raw values in the machine's own layout, read back by readUntouched() on the same
        // machine. A change to a type or to the order here must be made there as well.
        const std::uint64_t count = want.size();
        put(&count, sizeof count);
        Picture picture;
        for (long f : want) {
            s.framesUntil(f);
            s.picture(picture);
            const std::int64_t frame = f;
            const std::uint64_t words = picture.size();
            put(&frame, sizeof frame);
            put(&words, sizeof words);
            put(picture.data(), words * sizeof(std::uint32_t));
        }
        // The sound goes last because it is complete only after the final frame.
        s.framesUntil(until);
        const std::uint64_t samples = s.heard().size();
        put(&samples, sizeof samples);
        put(s.heard().data(), samples * sizeof(float));
        // The taps read the file through streams of their own, so nothing may stay behind in this
        // buffer.
        std::fflush(out);
    }

    // The untouched run's sound and its pictures at the frames a tap samples.
    void readUntouched(const std::vector<long>& frames) {
        if (!what_.untouched) throw std::runtime_error("no untouched run to compare with");
        // Opened anew: the taps of a place read it at once, each at its own offset.
        const std::string own = "/proc/self/fd/" + std::to_string(::fileno(what_.untouched));
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(own.c_str(), "rb"),
                                                             &std::fclose);
        std::FILE* in = file.get();
        if (!in) throw std::runtime_error("cannot read the untouched run");
        const auto get = [in](void* data, std::size_t bytes) {
            if (bytes && std::fread(data, 1, bytes, in) != bytes)
                throw std::runtime_error("the untouched run is cut short");
        };
        std::uint64_t count = 0;
        get(&count, sizeof count);
        for (std::uint64_t i = 0; i < count; ++i) {
            std::int64_t frame = 0;
            std::uint64_t words = 0;
            get(&frame, sizeof frame);
            get(&words, sizeof words);
            const auto bytes = static_cast<long>(words * sizeof(std::uint32_t));
            // The file holds frames for the other taps too. Those are skipped by seeking, so
            // memory holds just the pictures this tap compares.
            if (std::find(frames.begin(), frames.end(), frame) == frames.end()) {
                // Seeking beyond the end of a file succeeds, so a file cut short here is noticed
                // by the next read.
                if (std::fseek(in, bytes, SEEK_CUR) != 0)
                    throw std::runtime_error("the untouched run is cut short");
                continue;
            }
            // A wanted frame that the file does not hold gets no entry, and the lookup with at()
            // in tap() then throws.
            Picture& p = controlPictures_[static_cast<long>(frame)];
            p.resize(words);
            get(p.data(), words * sizeof(std::uint32_t));
        }
        std::uint64_t samples = 0;
        get(&samples, sizeof samples);
        controlSound_.resize(samples);
        get(controlSound_.data(), samples * sizeof(float));
    }

    void tap(const Surveyed& o) {
        if (!o.buttonBox) return;  // flagged already: nothing to press
        const std::vector<long> samples = sampleFrames(releaseFrame(), o.delay);
        // Read before the press, so a trial without a control run stops before it acts.
        readUntouched(samples);
        SurveyLoad* s = load_.get();
        s->listen();
        GameObject* button = objectAt(*s, o);
        // A button not found again on this load ends in the same note as one that no press
        // reaches.
        const auto at =
            button ? reachingPoint(*s, *button, *o.buttonBox, buttonOwner) : std::nullopt;
        if (!at) {
            note("\"" + o.path +
                 "\": no point of its touch area takes a press: its answer is not judged");
            return;
        }
        // The place may have opened links while loading; only a rise after the press counts as an
        // answer.
        const std::size_t linksBefore = s->linksOpened();
        // No frame may run between the ready frame and this press. The release must fall on
        // releaseFrame(), or each comparison with the untouched load would be shifted.
        s->pointers().press(0, *at);
        s->frames(kTapFrames);
        s->pointers().release(0);
        long most = 0;
        Picture picture;
        for (long f : samples) {
            s->framesUntil(f);
            s->picture(picture);
            // The strongest single picture decides, not the sum: samples of 300, 2400 and 0
            // changed pixels give 2400, so a short flash is enough.
            most = std::max(most, changedPixels(picture, controlPictures_.at(f)));
        }
        // The pictures are done by now; the remaining frames let a late sound run its length.
        s->framesUntil(lastHeard(o.delay));
        // A store page taking the screen is the plainest answer there is.
        if (s->linksOpened() > linksBefore) return;
        const double sound = heardSound(s->heard(), o.delay);
        // Either answer is enough by itself. Both have to fall short for a flag.
        if (most >= Limits::kAnswerPixels || sound >= Limits::kShortestSound) return;
        std::string what = "no answer to a tap";
        if (o.delay > 0) what += figure(" (judged %.1f s after it)", o.delay);
        what += ": " + std::to_string(most) + " px changed (< " +
                std::to_string(Limits::kAnswerPixels) + ")";
        what += sound > 0 ? figure(", a sound of %.2f s", sound) +
                                figure(" (< %.2f)", Limits::kShortestSound)
                          : ", no sound heard over the music";
        flag(o, what);
    }

    static long changedPixels(const Picture& a, const Picture& b) {
        // Counts a pixel once for any difference, however slight. Movement that happens without
        // the tap is in both pictures and cancels out. Pictures of unequal size are compared over
        // their common length.
        long n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }

    // The longest run of audible blocks that begins within the answer window, in seconds.
    double heardSound(const std::vector<float>& tapped, double delay) const {
        // Samples alternate between two channels, so halving gives time steps. The shorter
        // recording sets the end.
        const std::size_t frames = std::min(tapped.size(), controlSound_.size()) / 2;
        // The recordings begin at the press, not at the release, hence the tap's own frames in the
        // sum. Without delay, at 60 frames a second, the window ends about 0.53 s in.
        const std::size_t windowEnd = static_cast<std::size_t>(
            (kTapFrames / double(kFramesPerSecond) + delay + Limits::kAnswerWindow) * kMixRate);
        int run = 0, best = 0;
        std::size_t runStart = 0;
        for (std::size_t start = 0; start + kBlock <= frames; start += kBlock) {
            double added = 0, music = 0;
            for (std::size_t i = 2 * start; i < 2 * (start + kBlock); ++i) {
                // The music plays the same in both loads, so the difference leaves what the tap
                // changed.
                const double d = double(tapped[i]) - double(controlSound_[i]);
                added += d * d;
                music += double(controlSound_[i]) * controlSound_[i];
            }
            added = std::sqrt(added / (2 * kBlock));
            music = std::sqrt(music / (2 * kBlock));
            // In silence the floor decides; over music at 0.1 the bar rises to 0.05.
            if (added >= kSoundFloor && added >= kOverMusic * music) {
                if (run == 0) runStart = start;
                ++run;
                // Tested against where the run began, not where it is now. A sound that starts
                // inside the window counts in its full length, and one that starts after it does
                // not count.
                if (runStart <= windowEnd) best = std::max(best, run);
            } else {
                // One quiet block ends the run: two bursts of 0.1 s with a gap stay at 0.1 s and
                // do not add up.
                run = 0;
            }
        }
        // Fifteen blocks of 10 ms make 0.15 s, just the shortest sound that counts.
        return best * double(kBlock) / kMixRate;
    }

    // ---- the seat: a free character dragged onto the slot through the pointer ----

    // The first free character that a press at its centre picks up, with where to press.
    std::optional<std::pair<GameObject*, Vec2>> pickCharacter(SurveyLoad& s) const {
        // The numbers index this new list directly, which holds because no frame has run since
        // look() took them.
        const std::vector<GameObject*> all = allObjects(s.runtime());
        for (int n : freeCharacters_) {
            GameObject* c = all[static_cast<std::size_t>(n)];
            const auto box = largestBox(touchBoxes(*c, dragOwner));
            if (!box) continue;
            // A character that no press reaches is passed over for the next, so a covered one does
            // not spoil the seat's trial.
            if (const auto at = reachingPoint(s, *c, *box, dragOwner)) return std::pair{c, *at};
        }
        return std::nullopt;
    }

    // Where on the screen a press reaches the object: its box's centre, else the first
    // point of a grid over the box. A trial acts there, so what covers the centre (flagged
    // already) does not stand in for the object's own answer.
    static std::optional<Vec2> reachingPoint(SurveyLoad& s, GameObject& object,
                                             const ScreenBox& box, PressOwner owner) {
        // The points are cell centres: for a box 90 px wide the first column lies 5 px in and the
        // last 85 px. They are tried column by column from the left, each from the top.
        constexpr int kGrid = 9;
        const auto reaches = [&](Vec2 at) {
            // Points off the screen are refused even where the object extends there, since no
            // finger can press them.
            return at.x >= 0 && at.y >= 0 && at.x <= kScreenW && at.y <= kScreenH &&
                   owner(topmostAt(s.runtime(), worldAt(s.runtime(), at))) == &object;
        };
        if (reaches(box.centre())) return box.centre();
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                const Vec2 at{box.left + box.width() * (i + 0.5f) / kGrid,
                              box.top + box.height() * (j + 0.5f) / kGrid};
                if (reaches(at)) return at;
            }
        return std::nullopt;
    }

    void drag(SurveyLoad& s, Vec2 from, Vec2 to) {
        // Releases 11 frames after the press and runs no frame after that, so the callers step on
        // and watch the result. From x 100 to 300 the moves go to 120, 140 and so on; the tenth
        // has t = 1 and lands exactly on the goal.
        s.pointers().press(0, from);
        s.frames(1);
        for (int i = 1; i <= kDragSteps; ++i) {
            const float t = static_cast<float>(i) / kDragSteps;
            s.pointers().move(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            s.frames(1);
        }
        s.pointers().release(0);
    }

    void seat(const Surveyed& o) {
        if (!o.slotBox) return;
        SurveyLoad* s = load_.get();
        const SlotAt& slot = slotAt_.at(o.slot);
        GameObject* seatNow = objectAt(*s, slot.seat, slot.seatPath);
        if (!seatNow) {
            error("\"" + o.path + "\": its seat is not found on a second load");
            return;
        }
        // Only direct children are looked at, matching the test for a taken seat below, which
        // compares the direct parent.
        for (Transform* child : seatNow->transform().children())
            if (hooks_.isCharacter && hooks_.isCharacter(child->gameObject())) {
                note("\"" + o.path +
                     "\": a character sits there from the start: the seat is not judged");
                return;
            }
        const auto picked = pickCharacter(*s);
        if (!picked) {
            note("\"" + o.path + "\": no free character a press picks up: the seat is not judged");
            return;
        }
        // The path is read before the drag, as it changes once the character hangs under another
        // parent.
        const std::string who = picked->first->path();
        // Ids and not pointers are carried over the frames: either object may be destroyed
        // meanwhile, so both are looked up again after each frame.
        const ObjectId id = picked->first->id();
        const ObjectId seatId = seatNow->id();
        drag(*s, picked->second, o.slotBox->centre());
        GameObject* character = nullptr;
        bool taken = false;
        // Ends at the first frame on which the character is a child of the seat, and gives up
        // after kSeatFrames.
        for (int f = 0; f < kSeatFrames && !taken; ++f) {
            s->frames(1);
            character = s->runtime().registry().find(id);
            seatNow = s->runtime().registry().find(seatId);
            taken =
                character && seatNow && character->transform().parent() == &seatNow->transform();
        }
        if (!taken) {
            const Transform* parent = character ? character->transform().parent() : nullptr;
            // The flag says where the character ended up. A character at the root has no parent,
            // so that name stays empty.
            flag(o,
                 "refuses \"" + who + "\" on an empty seat" +
                     (character ? " (it ends in \"" +
                                      (parent ? parent->gameObject().path() : std::string()) + "\")"
                                : std::string(" (it is gone)")));
            return;
        }
        s->frames(kSettleFrames);
        // Looked up once more because the settling frames may have removed it.
        character = s->runtime().registry().find(id);
        if (!character || !character->activeInHierarchy())
            return;  // the ride took it: nothing to cover
        const double covered = coveredShare(*s, *character);
        if (covered > Limits::kMostCovered)
            flag(o, figure("the seated character is %.0f %%", covered * 100) + " covered" +
                        figure(" (> %.0f %%)", Limits::kMostCovered * 100));
    }

    // The share of the character's drawn pixels that something else hides: what shows of
    // it in the frame a child sees, against what it draws alone (on two backgrounds, so
    // no pixel of it passes for the background).
    static double coveredShare(SurveyLoad& s, GameObject& character) {
        // If the character alone draws 1000 pixels, and hiding it changes 700 of the full picture,
        // 300 are covered: a share of 0.30, above the 0.25 allowed.
        Picture full, without, aloneA, aloneB;
        s.picture(full);
        character.setActive(false);
        s.picture(without);
        character.setActive(true);
        // Remembers each component's own state, so that one already off does not come back on.
        std::vector<std::pair<Component*, bool>> switched;
        s.runtime().forEachObject([&](GameObject& other) {
            // What the character draws through its descendants belongs to it and stays on; other
            // drawables and particles are switched off.
            const bool inside =
                &other == &character || other.transform().isChildOf(character.transform());
            if (inside) return;
            for (const auto& c : other.components())
                if (dynamic_cast<Drawable*>(c.get()) || dynamic_cast<ParticleSystem*>(c.get())) {
                    switched.emplace_back(c.get(), c->enabled());
                    c->setEnabled(false);
                }
        });
        // A pixel is background when it shows the clear colour in both pictures. A magenta part of
        // the character matches the first background but not the second, so it still counts as
        // drawn.
        constexpr Color kA{1, 0, 1, 1}, kB{0, 1, 0, 1};
        s.sceneOnly(aloneA, kA);
        s.sceneOnly(aloneB, kB);
        for (auto& [c, enabled] : switched) c->setEnabled(enabled);
        const std::uint32_t a = aloneA.empty() ? 0 : backgroundWord(aloneA, kA);
        const std::uint32_t b = aloneB.empty() ? 0 : backgroundWord(aloneB, kB);
        long drawn = 0, shown = 0;
        for (std::size_t i = 0; i < full.size() && i < aloneA.size(); ++i) {
            // Left out of both counts, since the character draws nothing here.
            if (aloneA[i] == a && aloneB[i] == b) continue;
            ++drawn;
            shown += full[i] != without[i];
        }
        // A character that draws nothing has nothing to cover, and the division by zero is
        // avoided.
        return drawn == 0 ? 0.0 : 1.0 - double(shown) / double(drawn);
    }

    // The word the drawer clears to, as the surface holds it.
    static std::uint32_t backgroundWord(const Picture&, Color c) {
        // Opaque alpha on top, then red, green and blue: magenta gives 0xFFFF00FF and green
        // 0xFF00FF00. The order has to match the pictures, or the whole background would count as
        // drawn by the character.
        const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
        return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }

    // ---- the carry: an item into the hand of a free character ----

    void carry(const Surveyed& o) {
        if (!o.dragBox) return;
        SurveyLoad* s = load_.get();
        GameObject* item = objectAt(*s, o);
        const std::vector<GameObject*> all = allObjects(s->runtime());
        GameObject* hand = nullptr;
        Vec2 handAt{};
        // Takes the first usable hand of the first free character that has one.
        for (int n : freeCharacters_) {
            GameObject* c = all[static_cast<std::size_t>(n)];
            if (!hooks_.hands) break;
            for (GameObject* h : hooks_.hands(*c)) {
                const auto* box = h->findComponent<BoxCollider2D>();
                // The hand needs a box collider because its centre is where the drag will end.
                if (!h->activeInHierarchy() || !box) continue;
                const Vec2 at = colliderBox(*box).centre();
                // The pointer has to reach the hand, so one off the screen is of no use.
                if (at.x < 0 || at.y < 0 || at.x > kScreenW || at.y > kScreenH) continue;
                hand = h;
                handAt = at;
                break;
            }
            if (hand) break;
        }
        if (!hand) {
            note("\"" + o.path +
                 "\": no free character with an open hand on the screen: the carry is not judged");
            return;
        }
        const std::string handPath = hand->path();
        // Kept as ids for the same reason as in seat(): the frames ahead may destroy either
        // object.
        const ObjectId itemId = item->id(), handId = hand->id();
        const auto from = reachingPoint(*s, *item, *o.dragBox, dragOwner);
        if (!from) {
            note("\"" + o.path +
                 "\": no point of its touch area takes a press: its carry is not judged");
            return;
        }
        drag(*s, *from, handAt);
        bool landed = false;
        for (int f = 0; f < kCarryFrames && !landed; ++f) {
            s->frames(1);
            item = s->runtime().registry().find(itemId);
            hand = s->runtime().registry().find(handId);
            // The item must hang directly under the hand itself; ending elsewhere on the character
            // is not enough.
            landed = item && hand && item->transform().parent() == &hand->transform();
        }
        if (landed) return;
        const Transform* parent = item ? item->transform().parent() : nullptr;
        flag(o, "carried into \"" + handPath + "\", it does not land there" +
                    (item ? " (it ends in \"" +
                                (parent ? parent->gameObject().path() : std::string()) + "\")"
                          : std::string(" (it is gone)")));
    }

    struct SlotAt {
        int seat = -1;
        std::string seatPath;
    };

    // A reference: the run description must outlive this object.
    const PlaceSurveyRun& what_;
    std::unique_ptr<SurveyLoad> load_;
    const SurveyHooks& hooks_;
    std::vector<SurveyRecord> records_;
    std::vector<Surveyed> objects_;
    // Usable as indexes only until the first frame runs.
    std::vector<int> freeCharacters_;  // numbers, on the first load
    std::map<int, SlotAt> slotAt_;     // by the hooks' slot index
    long readyFrame_ = 0;
    // Filled by readUntouched() for a tap; the other trials leave both control members empty.
    std::map<long, Picture> controlPictures_;
    std::vector<float> controlSound_;
};

}  // namespace

// The instance lives for this one call, so it can refer to the caller's description without
// copying it.
std::vector<SurveyRecord> surveyPlace(const PlaceSurveyRun& what) {
    return PlaceSurvey(what).run();
}

}  // namespace engine
