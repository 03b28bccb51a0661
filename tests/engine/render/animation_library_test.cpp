// Controller files read through the library: faults named by file, state, track and key,
// the animator's load-time check, the whole-folder check, and the shipped controllers.

#include "engine/render/animation_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/render/animation_system.h"
#include "engine/render/animator.h"
#include "tests/engine/render/render_test_support.h"

namespace engine {
namespace {

// Gives each test its own temporary content folder and a library rooted there. Files go in through
// write() and come back through library.find(). The library keeps what it has read, so a test
// writes a file before first asking for it by name.
class AnimationLibraryTest : public ::testing::Test {
protected:
    // An ofstream creates no directories, so without this folder write() would produce nothing and
    // report no failure.
    AnimationLibraryTest() { std::filesystem::create_directories(content / "animations"); }

    // Takes the controller's bare name, the same one find() is given, and adds the folder and
    // ".json". The temporary stream closes at the end of the statement, so the text is on disk
    // before the caller goes on. Writing a name again replaces the file's whole text.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(content / ("animations/" + name + ".json")) << text;
    }

    // Declared before library because members are initialised in this order and library's root is
    // built from content.
    TempFolder content;
    AnimationLibrary library{content / ""};
};

// One faulty controller text and the pieces its error must contain. It holds bare pointers, so the
// text must outlive the tests: either a literal or a namespace-level string. PrintTo lets gtest
// show the case's name where it prints the parameter.
struct BadController {
    const char* name;
    const char* text;
    std::vector<const char*> says;  // each must be in the error
    friend void PrintTo(const BadController& c, std::ostream* os) { *os << c.name; }
};

// gtest builds a new fixture for each parameter, so all the cases can use the file name "bad"
// without meeting each other's file or cached result.
class BadAnimationControllers : public AnimationLibraryTest,
                                public ::testing::WithParamInterface<BadController> {};

// Looks for fragments instead of comparing the whole message, so wording around them may change.
// The path and each listed part must still be there, and the result must be null.
TEST_P(BadAnimationControllers, NameTheFileAndWhereTheFaultIs) {
    write("bad", GetParam().text);
    std::string error;
    EXPECT_EQ(library.find("bad", error), nullptr);
    EXPECT_NE(error.find("animations/bad.json: "), std::string::npos) << error;
    for (const char* part : GetParam().says)
        EXPECT_NE(error.find(part), std::string::npos) << error;
}

// A state "a" that is fine apart from what each case puts in `tracks`.
std::string withTrack(const std::string& track) {
    // Closes the four braces opened before the track. With "scale": [[0]] the result is {
    // "states": { "a": { "tracks": { "scale": [[0]] } } } }, so the only fault is the one in the
    // track.
    return R"({ "states": { "a": { "tracks": { )" + track + " } } } }";
}

// These strings are named constants because the cases below keep only their c_str() pointers. A
// temporary would be gone by the time the tests read the text.
const std::string kPositionWord = withTrack(R"("position": [[0, [0, 0]], [1, "up"]])");
const std::string kKeyNotAPair = withTrack(R"("scale": [[0]])");
// Key 0 is at 1 s and key 1 at 0.5 s, so the error is expected to name key 1, the one that goes
// back.
const std::string kTimeBack = withTrack(R"("rotation": [[1, 0], [0.5, 10]])");
// Five hex digits where "#rrggbb" needs six.
const std::string kBadColor = withTrack(R"("color": [[0, "#12345"]])");
const std::string kActiveWord = withTrack(R"("active": [[0, "yes"]])");
const std::string kUnknownProperty = withTrack(R"("wobble": [[0, 1]])");
const std::string kNoKeys = withTrack(R"("scale": [])");
// Each key would be valid alone. Only comparing key 1's three numbers with key 0's two shows the
// fault.
const std::string kMixedPosition = withTrack(R"("position": [[0, [0, 0]], [1, [0, 1, 2]]])");
// The brackets balance, so depth is the only thing wrong with the JSON: 100000 levels against a
// limit of 128. Refusing by depth also keeps such a file from exhausting the stack of a recursive
// reader.
const std::string kDeepTrack =
    withTrack(R"("scale": )" + std::string(100000, '[') + std::string(100000, ']'));

// Keys, events and transitions are counted from 0 in the messages. The oversized lengths fail at
// different stages: 1e400 does not fit a double and stops the parser, 1e300 fits a double but not
// a float, and 1e9 fits a float but is past the 3600 s limit. The lambda at the end turns each
// case's name into the test's name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAnimationControllers,
    ::testing::Values(
        BadController{"NotJson", "{ states: ", {"parse error", "line 1"}},
        BadController{"BeyondDouble",
                      R"({ "states": { "a": { "length": 1e400 } } })",
                      {"number overflow parsing '1e400'"}},
        BadController{"TooDeep", kDeepTrack.c_str(), {"nested more than 128 levels deep"}},
        BadController{"NoStates", "{}", {"states: expected an object of named states"}},
        BadController{"UnknownTopKey",
                      R"({ "states": { "a": {} }, "defualt": "a" })",
                      {"unknown key 'defualt'"}},
        BadController{"UnknownStateKey",
                      R"({ "states": { "a": { "lenght": 1 } } })",
                      {"state 'a': unknown key 'lenght'"}},
        BadController{
            "PositionWord",
            kPositionWord.c_str(),
            {"state 'a', track 'position', key 1: expected [x, y] or [x, y, z]", "found \"up\""}},
        BadController{"KeyNotAPair",
                      kKeyNotAPair.c_str(),
                      {"track 'scale', key 0: expected [time, value], found [0]"}},
        BadController{
            "TimeGoesBack", kTimeBack.c_str(), {"track 'rotation', key 1: time 0.5 comes after 1"}},
        BadController{"BadColor",
                      kBadColor.c_str(),
                      {"track 'color', key 0: expected \"#rrggbb\"", "found \"#12345\""}},
        BadController{
            "ActiveWord", kActiveWord.c_str(), {"track 'active', key 0: expected true or false"}},
        BadController{"UnknownProperty",
                      kUnknownProperty.c_str(),
                      {"state 'a', track 'wobble': unknown property"}},
        BadController{"NoKeys", kNoKeys.c_str(), {"track 'scale': expected a list of [time"}},
        BadController{
            "MixedPosition", kMixedPosition.c_str(), {"key 1: mixes [x, y] and [x, y, z] keys"}},
        BadController{
            "ChildTrack",
            R"({ "states": { "a": { "targets": { "Door/Left": { "rotation": [[0, "shut"]] } } } } })",
            {"state 'a', target 'Door/Left', track 'rotation', key 0: expected degrees"}},
        BadController{
            "KeyPastTheLength",
            R"({ "states": { "a": { "length": 1, "tracks": { "scale": [[0, 1], [2, 0]] } } } })",
            {"state 'a': a key or event at 2 s is past the length 1 s"}},
        BadController{"LoopWithoutLength",
                      R"({ "states": { "a": { "loop": true } } })",
                      {"state 'a': a looping state needs a length of at least 0.01 s"}},
        BadController{"LoopTooShort",
                      R"({ "states": { "a": { "loop": true, "length": 0.0001 } } })",
                      {"state 'a': a looping state needs a length of at least 0.01 s"}},
        BadController{"LengthPastAnHour",
                      R"({ "states": { "a": { "length": 1e9 } } })",
                      {"state 'a': length 1e+09 is past 3600 s"}},
        BadController{"LengthBeyondFloat",
                      R"({ "states": { "a": { "length": 1e300 } } })",
                      {"state 'a': expected \"length\" in seconds, found 1e+300"}},
        BadController{"KeyPastAnHour",
                      R"({ "states": { "a": { "tracks": { "scale": [[0, 1], [7200, 2]] } } } })",
                      {"track 'scale', key 1: time 7200 is past 3600 s"}},
        BadController{"EventPastAnHour",
                      R"({ "states": { "a": { "events": [ { "time": 1e30, "call": "X" } ] } } })",
                      {"state 'a', event 0: time 1e+30 is past 3600 s"}},
        BadController{"EventWithoutCall",
                      R"({ "states": { "a": { "events": [ { "time": 0 } ] } } })",
                      {"state 'a', event 0: expected \"call\" naming an operation"}},
        BadController{"DefaultNamesNoState",
                      R"({ "states": { "a": {} }, "default": "b" })",
                      {"default: no state 'b' (states: a)"}},
        BadController{
            "TransitionToNoState",
            R"({ "states": { "a": {} }, "transitions": [ { "to": "x", "when": { "f": true } } ] })",
            {"transition 0, to: no state 'x'"}},
        BadController{"TransitionWithoutCondition",
                      R"({ "states": { "a": {} }, "transitions": [ { "to": "a" } ] })",
                      {"transition 0, when: expected an object of flags"}},
        BadController{
            "ConditionNotBool",
            R"({ "states": { "a": {} }, "transitions": [ { "to": "a", "when": { "f": 1 } } ] })",
            {"transition 0, when 'f': expected true or false, found 1"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The folder exists but is empty, so the error concerns the file itself.
TEST_F(AnimationLibraryTest, AMissingFileIsNamed) {
    std::string error;
    EXPECT_EQ(library.find("nowhere", error), nullptr);
    EXPECT_NE(error.find("animations/nowhere.json: no such file"), std::string::npos) << error;
}

// Each game's animation system reads from its own content folder, whatever another one
// beside it reads.
TEST_F(AnimationLibraryTest, EachAnimationSystemReadsItsOwnFolder) {
    write("mine", R"({ "states": { "a": {} } })");
    TempFolder other;
    // With the folder in place, the lookup below fails for want of the file and not of its
    // directory.
    std::filesystem::create_directories(other / "animations");
    AnimationSystem here{content / ""};
    // Both systems are alive at once. If the root were shared, this second one would replace the
    // first's and the last lookup would fail.
    AnimationSystem there{other / ""};
    EXPECT_EQ(there.controllers().contentRoot(), other / "");
    std::string error;
    EXPECT_EQ(there.controllers().find("mine", error), nullptr);
    EXPECT_NE(here.controllers().find("mine", error), nullptr) << error;
}

TEST_F(AnimationLibraryTest, ControllersAreReadOncePerLibrary) {
    write("once", R"({ "states": { "a": {} } })");
    std::string error;
    auto first = library.find("once", error);
    ASSERT_NE(first, nullptr) << error;
    // Broken on purpose: a second read of the file could not succeed, so getting the same pointer
    // back shows that the kept controller was returned.
    write("once", "not json any more");
    EXPECT_EQ(library.find("once", error), first);

    // A new library starts with nothing kept and meets the broken text. This shows that the file
    // really changed and that libraries do not share what they have read.
    AnimationLibrary again{content / ""};
    EXPECT_EQ(again.find("once", error), nullptr);
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

TEST_F(AnimationLibraryTest, TheAnimatorsControllerFieldIsCheckedAtLoad) {
    write("good", R"({ "states": { "a": {} } })");
    write("broken", R"({ "states": { "a": { "tracks": { "spin": [[0, 1]] } } } })");
    // The check is reached through the type's description, so no Animator has to be made.
    const FieldInfo* field = typeInfo<Animator>().field("controller");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->check);
    // The check takes the field's value and the content root, and returns an empty string when all
    // is well or the error text otherwise.
    EXPECT_EQ(field->check(std::string("good"), content / ""), "");
    EXPECT_EQ(field->check(std::string(""), content / ""), "");  // an animator may have none
    const std::string missing = field->check(std::string("nope"), content / "");
    EXPECT_NE(missing.find("animation controller 'nope'"), std::string::npos) << missing;
    EXPECT_NE(missing.find("no such file"), std::string::npos) << missing;
    // The message must carry both the controller's name and the fault found inside its file.
    const std::string broken = field->check(std::string("broken"), content / "");
    EXPECT_NE(broken.find("animation controller 'broken'"), std::string::npos) << broken;
    EXPECT_NE(broken.find("track 'spin': unknown property"), std::string::npos) << broken;
}

TEST_F(AnimationLibraryTest, CheckAllGivesOneLinePerBadFile) {
    write("fine", R"({ "states": { "a": {} } })");
    // Loops without a length, which the library refuses.
    write("one", R"({ "states": { "a": { "loop": true } } })");
    write("two", R"({ "states": {} })");
    // Has another extension, so neither names() nor checkAll() may pick it up.
    std::ofstream(content / "animations/notes.txt") << "not a controller";
    EXPECT_EQ(library.names(), (std::vector<std::string>{"fine", "one", "two"}));
    const auto errors = library.checkAll();
    // Asserted, not expected, because the next lines index both entries. They also rely on the
    // errors following the order of the names.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("one.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("two.json"), std::string::npos) << errors[1];
}

TEST_F(AnimationLibraryTest, TheShippedControllersAreSound) {
    AnimationLibrary shipped{PLAYHOUSE_SOURCE_DIR "/content"};
    // Comparing with an empty list, where a call to empty() would do, makes a failure print the
    // faulty files' messages.
    EXPECT_EQ(shipped.checkAll(), std::vector<std::string>{});
    std::string error;
    auto lift = shipped.find("lift", error);
    ASSERT_NE(lift, nullptr) << error;
    EXPECT_EQ(lift->states[lift->defaultState].name, "idle");
    // findState gives an index into states. The assertion stops the test before a negative one is
    // used below.
    ASSERT_GE(lift->findState("lift"), 0);
    EXPECT_FALSE(lift->states[lift->findState("lift")].loop);
    auto grid = shipped.find("grid", error);
    ASSERT_NE(grid, nullptr) << error;
    struct Scaling {
        const char* state;
        float from, to;
    };
    // grid1 must grow from 0 to 1 and grid2 shrink from 1 to 0. Both values are exact in a float,
    // so plain equality is used.
    for (const auto& [state, from, to] : {Scaling{"grid1", 0, 1}, Scaling{"grid2", 1, 0}}) {
        ASSERT_GE(grid->findState(state), 0) << state;
        const AnimationState& s = grid->states[grid->findState(state)];
        ASSERT_EQ(s.tracks.size(), 1u);
        EXPECT_EQ(s.tracks[0].property, TrackProperty::Scale);
        EXPECT_EQ(s.tracks[0].sample(0)[0], from) << state;
        // Sampled at the state's own length, so the scale must have reached its final value by the
        // time the state ends.
        EXPECT_EQ(s.tracks[0].sample(s.length)[0], to) << state;
    }
}

}  // namespace
}  // namespace engine
