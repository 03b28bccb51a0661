// The survey over small places of its own, with toy scripts standing in for the game's
// characters, seats, items and hands: each flag fires on the object made to raise it, and
// a place of good objects passes.

#include "engine/tools/survey/survey.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/tools/survey/survey_hooks.h"
#include "engine/ui/hit_test.h"

namespace {

using namespace engine;

// A button's answer: a picture shown, a sound played, or both; `later` seconds after the
// tap, which the hooks tell the survey when `told`.
class SurveyAnswer : public Described<SurveyAnswer> {
public:
    static constexpr const char* kTypeName = "SurveyAnswer";
    static void describe(TypeBuilder<SurveyAnswer>& t) {
        t.field("shown", &SurveyAnswer::shown).field("sound", &SurveyAnswer::sound);
        t.field("later", &SurveyAnswer::later).field("told", &SurveyAnswer::told);
        // The names given here are the ones calls use: Answer passes the string "Now" to invoke,
        // so a renamed operation has to change in both places.
        t.operation("Answer", &SurveyAnswer::Answer).operation("Now", &SurveyAnswer::Now);
    }
    Ref<GameObject> shown;
    Ref<AudioSource> sound;
    float later = 0;
    // When false, the answerDelay hook reports 0 seconds whatever `later` holds, so the survey
    // gets no word of the wait.
    bool told = true;

    // A delay above zero hands Now to invoke for later; zero or a negative value runs it within
    // the tap itself.
    void Answer() {
        if (later > 0)
            invoke("Now", later);
        else
            Now();
    }
    // Each reference is optional, and an answer with neither bound changes nothing on the screen
    // and plays nothing.
    void Now() {
        if (shown.bound()) shown->setActive(true);
        if (sound.bound()) sound->play();
    }
};

// Marks an object as a place for toys. With `accepts` false the seat is still listed as a slot and
// still found under the finger, but SurveyToy::takenBy turns the toy away.
class SurveySeat : public Described<SurveySeat> {
public:
    static constexpr const char* kTypeName = "SurveySeat";
    static void describe(TypeBuilder<SurveySeat>& t) { t.field("accepts", &SurveySeat::accepts); }
    bool accepts = true;
};

// A bare marker with no fields: openHands and boxAt look only for its presence on an object.
class SurveyHand : public Described<SurveyHand> {
public:
    static constexpr const char* kTypeName = "SurveyHand";
};

// The first object with component T whose box holds the world point, or nullptr.
template <class T>
GameObject* boxAt(const Runtime& runtime, Vec2 world) {
    GameObject* found = nullptr;
    // The visit does not stop at a hit, so the `!found` test is what keeps the first one. Where
    // boxes overlap, the order of the visit decides, not what is drawn on top.
    runtime.forEachObject([&](GameObject& o) {
        const auto* box = o.findComponent<BoxCollider2D>();
        // The component tests come before colliderContains because an object may have no box, and
        // the box is dereferenced there. Inactive objects cannot be hit.
        if (!found && o.activeInHierarchy() && o.findComponent<T>() && box &&
            colliderContains(*box, world))
            found = &o;
    });
    return found;
}

// Follows the finger while carried, back to `home`; let go, it sits on a seat that takes
// it (a toy) or is held by a hand (a thing that does not miss).
template <class Derived>
class Carried : public Described<Derived>, public DragHandler {
public:
    // Picking up changes nothing; the object leaves its old parent only with the first drag event.
    void beginDrag(const PointerEvent&) override {}
    // The parent changes before the position, so the world position set last is the one that stays
    // under the finger. Derived must supply a `home`, and the scene must bind it.
    void drag(const PointerEvent& e) override {
        this->transform().setParent(&static_cast<Derived*>(this)->home->transform());
        this->transform().setPosition(screenToWorld(this->runtime(), e.screen, 10));
    }
    // takenBy picks the new parent from the point of release, and the object snaps to that
    // parent's origin. On nullptr nothing moves: the object stays a child of `home` where it was
    // let go, which is how a refused carry ends.
    void endDrag(const PointerEvent& e) override {
        if (GameObject* on = static_cast<Derived*>(this)->takenBy(worldAt(e.screen))) {
            this->transform().setParent(&on->transform());
            this->transform().setLocalPosition({0, 0, 0});
        }
    }

private:
    // Uses the same depth of 10 as drag, so the point tested is the one where the object was
    // drawn; z is dropped because the boxes are tested in the plane.
    Vec2 worldAt(Vec2 screen) const { return screenToWorld(this->runtime(), screen, 10).xy(); }
};

class SurveyToy : public Carried<SurveyToy> {
public:
    static constexpr const char* kTypeName = "SurveyToy";
    static void describe(TypeBuilder<SurveyToy>& t) { t.field("home", &SurveyToy::home); }
    Ref<GameObject> home;
    // Only the first seat found is asked. If it refuses, no other seat under the same point is
    // tried.
    GameObject* takenBy(Vec2 world) const {
        GameObject* seat = boxAt<SurveySeat>(runtime(), world);
        return seat && seat->getComponent<SurveySeat>().accepts ? seat : nullptr;
    }
};

class SurveyThing : public Carried<SurveyThing> {
public:
    static constexpr const char* kTypeName = "SurveyThing";
    static void describe(TypeBuilder<SurveyThing>& t) {
        t.field("home", &SurveyThing::home).field("misses", &SurveyThing::misses);
    }
    Ref<GameObject> home;
    bool misses = false;
    // Whether the hand already holds something is not looked at here; openHands makes that
    // distinction when it lists the hands.
    GameObject* takenBy(Vec2 world) const {
        return misses ? nullptr : boxAt<SurveyHand>(runtime(), world);
    }
};

// Walks depth first and appends to `out` without clearing it. The starting transform itself is not
// tested. A hand with a child counts as full and is left out.
void openHands(const Transform& t, std::vector<GameObject*>& out) {
    for (Transform* child : t.children()) {
        if (child->gameObject().findComponent<SurveyHand>() && child->childCount() == 0)
            out.push_back(&child->gameObject());
        // Runs for full hands as well, so an empty hand deeper in the tree is still found.
        openHands(*child, out);
    }
}

// Translates the survey's questions into the toy scripts' terms. The designated initialisers must
// stay in the order in which SurveyHooks declares its members, or the code does not compile.
SurveyHooks toyHooks() {
    return {
        .ready = [](const Runtime&) { return true; },
        .isCharacter = [](const GameObject& o) { return o.findComponent<SurveyToy>() != nullptr; },
        .isFree =
            [](const GameObject& o) {
                const auto* toy = o.findComponent<SurveyToy>();
                // A toy is free while it hangs directly under its home. Being seated makes the
                // seat its parent, so it stops being free without any flag to keep in step.
                return toy && o.transform().parent() == &toy->home->transform();
            },
        .slots =
            [](const Runtime& rt) {
                std::vector<SurveySlot> slots;
                rt.forEachObject([&](GameObject& o) {
                    // The seat's own object fills both members of the slot.
                    if (o.findComponent<SurveySeat>()) slots.push_back({&o, &o});
                });
                return slots;
            },
        .isItem = [](const GameObject& o) { return o.findComponent<SurveyThing>() != nullptr; },
        .hands =
            [](const GameObject& toy) {
                std::vector<GameObject*> open;
                openHands(toy.transform(), open);
                return open;
            },
        .answerDelay =
            [](const GameObject& button) {
                const auto* answer = button.findComponent<SurveyAnswer>();
                // A button without a SurveyAnswer, or with one that is not `told`, counts as
                // answering at once.
                return answer && answer->told ? double(answer->later) : 0.0;
            }};
}

struct Outcome {
    // Differs from both codes the tests expect, 0 and 1.
    int code = -1;
    std::vector<std::string> lines;
};

// Runs the survey on one scene of the fixture folder and returns its exit code with its report,
// split into lines.
Outcome survey(const std::string& scene) {
    // The static initialiser registers the types once per process, before the first scene loads,
    // although several tests call this function.
    static const bool registered = [] {
        registerEngineTypes();
        registerType<SurveyAnswer>();
        registerType<SurveySeat>();
        registerType<SurveyHand>();
        registerType<SurveyToy>();
        registerType<SurveyThing>();
        return true;
    }();
    (void)registered;
    setSurveyHooks(toyHooks());
    // The report goes to a temporary file, which the system removes when it is closed.
    std::FILE* out = std::tmpfile();
    Outcome outcome;
    outcome.code =
        runSurvey({.contentRoot = PLAYHOUSE_SOURCE_DIR "/tests/engine/tools/survey/survey_fixture",
                   .scene = scene,
                   .workers = 4,
                   .out = out});
    // The file position is at the end after the survey has written, and C requires a reposition
    // between writing and reading the same stream.
    std::rewind(out);
    char line[1024];
    // fgets takes at most 1023 characters at a time, so a longer report line would arrive as two
    // entries.
    while (std::fgets(line, sizeof line, out)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        outcome.lines.push_back(text);
    }
    std::fclose(out);
    return outcome;
}

// The place of faults, surveyed once for the tests that read it.
const Outcome& flagsPlace() {
    // The static local runs the survey at the first call, and later calls share its result, so
    // neither test may depend on running first.
    static const Outcome outcome = survey("Flags");
    return outcome;
}

TEST(Survey, FlagsEachFaultOnItsObjectAndNoGoodOne) {
    const Outcome& outcome = flagsPlace();
    // The object's path and what its one line must say.
    const std::map<std::string, std::string> expected = {
        {"Canvas/Buttons/small button", "button touch area 40 px (< 64)"},
        {"Canvas/Buttons/covered button",
         "a press at its centre (540, 160) reaches \"Canvas/Buttons/cover\""},
        {"Canvas/Buttons/silent button", "no answer to a tap: 0 px changed (< 2000), a sound of"},
        {"Canvas/Buttons/quiet button",
         "no answer to a tap: 0 px changed (< 2000), no sound heard over the music"},
        {"Canvas/Buttons/banner button",
         "under the top banner (its top at 5 px, the strip ends at 50 px)"},
        {"Canvas/Buttons/off button", "off the screen (1210, 210) to (1310, 310)"},
        {"Canvas/Seats/refusing seat",
         "refuses \"Canvas/Toys/toy\" on an empty seat (it ends in \"Canvas/Toys\")"},
        {"Canvas/Seats/covered seat", "the seated character is"},
        {"Canvas/Things/missing thing",
         "carried into \"Canvas/Toys/toy/hand\", it does not land there (it ends in "
         "\"Canvas/Things\")"},
    };
    std::map<std::string, std::string> found;
    for (const std::string& line : outcome.lines) {
        const std::string prefix = "\"Flags\" \"";
        // Lines that do not go on with a quoted path, such as the closing summary, are passed
        // over.
        if (line.rfind(prefix, 0) != 0) continue;
        // The quote, colon and space close the path. In `"Flags" "Canvas/Seats/covered seat": the
        // seated...` the key becomes Canvas/Seats/covered seat, and skipping three characters
        // leaves the text from "the seated" on.
        const std::size_t end = line.find("\": ", prefix.size());
        ASSERT_NE(end, std::string::npos) << line;
        found[line.substr(prefix.size(), end - prefix.size())] = line.substr(end + 3);
    }
    for (const auto& [path, what] : expected) {
        ASSERT_TRUE(found.count(path)) << path << " is not flagged";
        // Matches a part of the message, so measured values beyond it, such as the loudness after
        // "a sound of", are free to vary.
        EXPECT_NE(found[path].find(what), std::string::npos) << path << ": " << found[path];
    }
    // The reverse check: a flag on an object not listed above fails too.
    for (const auto& [path, what] : found)
        EXPECT_TRUE(expected.count(path)) << path << " is flagged: " << what;
    ASSERT_FALSE(outcome.lines.empty());
    // The 9 is the number of entries in `expected`; adding a fault to the scene changes both.
    EXPECT_EQ(outcome.lines.back(), "survey: 14 objects, 9 flagged");
    EXPECT_EQ(outcome.code, 1);
}

TEST(Survey, CoverIsTheShareOfTheSeatedCharacterHidden) {
    for (const std::string& line : flagsPlace().lines)
        if (line.find("covered seat") != std::string::npos) {
            // The awning hides the upper half of the toy's ellipse.
            EXPECT_NE(line.find("covered (> 25 %)"), std::string::npos) << line;
            int share = 0;
            // Skips the four characters of " is " and reads the integer that follows, so the
            // wording before the number must keep that form.
            ASSERT_EQ(std::sscanf(line.c_str() + line.find(" is ") + 4, "%d", &share), 1) << line;
            // Half hidden should give about 50; five points either way leave room for pixel edges.
            EXPECT_GE(share, 45) << line;
            EXPECT_LE(share, 55) << line;
            return;
        }
    FAIL() << "the covered seat is not flagged";
}

TEST(Survey, PassesAPlaceOfGoodObjects) {
    const Outcome outcome = survey("Good");
    EXPECT_EQ(outcome.code, 0);
    // One line means the summary alone: a "not judged" note would fail this as well as a flag.
    ASSERT_EQ(outcome.lines.size(), 1u) << outcome.lines.front();
    EXPECT_EQ(outcome.lines.back(), "survey: 5 objects, 0 flagged");
}

TEST(Survey, JudgesALaterAnswerAtItsTime) {
    const Outcome outcome = survey("Later");
    // Compares the whole report, so the order of lines counts and an extra flag on the other
    // object fails.
    EXPECT_EQ(
        outcome.lines,
        (std::vector<std::string>{
            "\"Later\" \"Canvas/untold\": no answer to a tap: 0 px changed (< 2000), no sound "
            "heard over the music",
            "survey: 2 objects, 1 flagged"}));
}

TEST(Survey, SaysWhatItCouldNotJudge) {
    const Outcome outcome = survey("Alone");
    // Things left unjudged are reported but not counted as flags, and the code stays 0.
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(
        outcome.lines,
        (std::vector<std::string>{
            "\"Alone\" not judged: 1 object with a button, a drag handler or a slot hidden at load",
            "\"Alone\" not judged: \"Canvas/seat\": no free character a press picks up: the seat "
            "is not judged",
            "\"Alone\" not judged: \"Canvas/Things/thing\": no free character with an open hand "
            "on the screen: the carry is not judged",
            "survey: 2 objects, 0 flagged"}));
}

TEST(Survey, NamesAPlaceThatDoesNotLoad) {
    const Outcome outcome = survey("Nowhere");
    EXPECT_EQ(outcome.code, 1);
    ASSERT_FALSE(outcome.lines.empty());
    // The summary alone reads like a pass with 0 flagged; only the code 1 tells a failed load from
    // it.
    EXPECT_EQ(outcome.lines.back(), "survey: 0 objects, 0 flagged");
}

}  // namespace
