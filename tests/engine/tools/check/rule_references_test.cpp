// `--check`'s look at declared rules: a field that a rule uses is reported empty only in
// a scene where the rule can fire, with the file, object path and field.

#include "engine/tools/check/rule_references.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/content/scene_library.h"
#include "engine/core/describe.h"
#include "engine/render/animation_library.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// A script with rules: two a "Player" runs against a "switch", one of the object named
// "lamp" in a scene with something tagged "dark", one that always runs, and one that a
// "door" runs by calling Open, which plays two states on the animator of `light`.
class Lamp : public Described<Lamp> {
public:
    // The type name that the scene JSON below uses in "type", and the one that leads the field in
    // each message, as in "RuleLamp.light".
    static constexpr const char* kTypeName = "RuleLamp";
    static void describe(TypeBuilder<Lamp>& t) {
        t.field("light", &Lamp::light)
            .field("bulbs", &Lamp::bulbs)
            .field("count", &Lamp::count)
            .range(0, 1000);
        // Can fire when the lamp's own object is tagged "Player" and another object in the scene
        // is named "switch".
        t.rule({.name = "switch", .ownTag = "Player", .otherName = "switch", .fields = {"light"}});
        // Element numbers count from 0, so this rule needs the second and third bulbs. The first
        // is never asked for, which is why a list of two is still one short.
        t.rule({.name = "dark",
                .ownName = "lamp",
                .otherTag = "dark",
                .fields = {"bulbs[1]", "bulbs[2]"}});
        // Has no condition on either side, so it can fire in each scene here. Its field is a
        // number that lamp() writes as 1, and no expected issue mentions it.
        t.rule({.name = "always", .fields = {"count"}});
        // Same condition and field as "switch". The cases expect a single issue that names the
        // first rule, so an empty field must not be reported once per rule.
        t.rule({.name = "switch again",
                .ownTag = "Player",
                .otherName = "switch",
                .fields = {"light"}});
        // The name must match the `call` of the "door" rule and the "call" a button's onClick
        // gives in the scenes below.
        t.operation("Open", &Lamp::Open);
        // Names two states so the check has one of each kind: the test controller has "open" but
        // no "shut".
        t.rule({.name = "door",
                .otherName = "door",
                .call = "Open",
                .animatorField = "light",
                .states = {"open", "shut"}});
    }
    void Open() {}
    Ref<GameObject> light;
    RefList<GameObject> bulbs;
    int count = 0;
};

// An empty `issues` means the check must stay silent for that scene.
struct Case {
    const char* name;
    std::string objects;  // the inside of the scene's "objects" array
    std::vector<std::string> issues;
};

// An object under "Room" with the keys and the lamp's fields given.
std::string lamp(const std::string& keys, const std::string& fields) {
    // `keys` fills the start of the lamp object, so it has no leading comma, while `fields`
    // follows "count" and must begin with one, as in , "light": "". An empty `fields` leaves the
    // field unwritten.
    return R"({ "name": "Room", "children": [ { )" + keys +
           R"(, "components": [ { "type": "RuleLamp", "count": 1)" + fields + " } ] } ] }";
}

// Starts with a comma because it is appended after the "Room" object that lamp() returns. The case
// tables are built from these strings, so the strings must stay defined above them.
const std::string kSwitch = R"(, { "name": "switch" })";
const std::string kNight = R"(, { "name": "night", "tag": "dark" })";
const std::string kPlayer = R"("name": "lamp", "tag": "Player")";
const std::string kLightEmpty =
    "Stage.json: Room/lamp: RuleLamp.light: empty, but the \"switch\" rule uses it and can "
    "fire here (the scene has \"switch\")";
const std::string kThirdBulbEmpty =
    "Stage.json: Room/lamp: RuleLamp.bulbs[2]: empty, but the \"dark\" rule uses it and can "
    "fire here (the scene has an object tagged \"dark\")";

// Covers both sides of the condition. An object named "switch" is not its own other side, so it
// reports nothing when it is alone. An empty list lacks both bulbs[1] and bulbs[2], but gives one
// issue for bulbs[1] that counts the other as "1 more element".
const Case kCases[] = {
    {"EmptyWhereTheOtherSideIs", lamp(kPlayer, R"(, "light": "")") + kSwitch, {kLightEmpty}},
    {"NotWrittenWhereTheOtherSideIs", lamp(kPlayer, "") + kSwitch, {kLightEmpty}},
    {"BoundWhereTheOtherSideIs", lamp(kPlayer, R"(, "light": "Room")") + kSwitch, {}},
    {"NoOtherSide", lamp(kPlayer, R"(, "light": "")"), {}},
    {"OnlyItselfIsNamedLikeTheOtherSide",
     lamp(R"("name": "switch", "tag": "Player")", R"(, "light": "")"),
     {}},
    {"NotTaggedForTheRule", lamp(R"("name": "lamp")", R"(, "light": "")") + kSwitch, {}},
    {"ListShorterThanTheElement",
     lamp(R"("name": "lamp")", R"(, "bulbs": ["Room", "Room"])") + kNight,
     {kThirdBulbEmpty}},
    {"ElementEmpty",
     lamp(R"("name": "lamp")", R"(, "bulbs": ["Room", "Room", ""])") + kNight,
     {kThirdBulbEmpty}},
    {"ElementBound",
     lamp(R"("name": "lamp")", R"(, "bulbs": ["Room", "Room", "Room"])") + kNight,
     {}},
    {"EmptyListOnceWithTheCountOfTheOthers",
     lamp(R"("name": "lamp")", R"(, "bulbs": [])") + kNight,
     {"Stage.json: Room/lamp: RuleLamp.bulbs[1]: empty, but the \"dark\" rule uses it and can "
      "fire here (the scene has an object tagged \"dark\"), and 1 more element of the list"}},
    {"NotNamedForTheRule", lamp(R"("name": "lantern")", R"(, "bulbs": [])") + kNight, {}},
};

class RuleReferences : public ::testing::TestWithParam<Case> {};

using Check = std::function<std::vector<ContentIssue>(const SceneDef&, const std::string&,
                                                      AnimationLibrary&)>;

// Gives emptyRuleReferences the shape of Check; it needs no animation library, unlike
// missingRuleStates, which fits Check as it is.
std::vector<ContentIssue> empties(const SceneDef& scene, const std::string& file,
                                  AnimationLibrary&) {
    return emptyRuleReferences(scene, file);
}

// The check's issues in a scene of these objects, with the controller "lamp" (states
// "open" and "closed") beside it.
std::vector<std::string> issuesIn(const std::string& objects, const Check& check = empties) {
    // The scenes use Button and Animator besides RuleLamp, so the types are registered before the
    // library reads anything. This runs again for each case.
    registerEngineTypes();
    registerType<Lamp>();
    testkit::TempDir root;
    for (const char* dir : {"scenes", "animations"})
        std::filesystem::create_directories(root / dir);
    testkit::writeText(root / "scenes/Stage.json", R"({ "objects": [ )" + objects + " ] }");
    // Writes "open" before "closed", while the expected message lists "closed" first, so the
    // message does not follow the file's order.
    testkit::writeText(root / "animations/lamp.json", R"({ "states": {
        "open": { "tracks": { "scale": [[0, 1]] } },
        "closed": { "tracks": { "scale": [[0, 1]] } } } })");
    AnimationLibrary animations(root.path().string());
    SceneLibrary library(root.path().string());
    ContentReport report = library.check("Stage");
    // Guards the cases that expect no issues: a scene that failed to load would also leave the
    // list empty and look like a pass.
    EXPECT_TRUE(report.ok()) << report.errorText();
    std::vector<std::string> out;
    if (auto scene = library.definitions("Stage", report))
        for (const ContentIssue& issue : check(*scene, "Stage.json", animations))
            out.push_back(issue.text());
    return out;
}

TEST_P(RuleReferences, ReportsWhatAFiringRuleFindsEmpty) {
    EXPECT_EQ(issuesIn(GetParam().objects), GetParam().issues) << GetParam().objects;
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleReferences, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& c) {
                             return std::string(c.param.name);
                         });

// The lamp "Room/lamp" whose `light` is "Room/bulb", and a button: `button` names it and
// `target` is the object its press calls Open on. The bulb's components are given.
std::string doorScene(const std::string& bulb, const std::string& button = "door",
                      const std::string& target = "Room/lamp") {
    // The defaults make a complete chain: pressing "door" calls Open on Room/lamp, whose light is
    // Room/bulb. Each argument breaks one link of it. "other lamp" has no light and serves as a
    // different target for the press.
    return R"({ "name": "Room", "children": [
        { "name": "bulb", "components": [ )" +
           bulb + R"( ] },
        { "name": "lamp", "components": [ { "type": "RuleLamp", "light": "Room/bulb" } ] },
        { "name": "other lamp", "components": [ { "type": "RuleLamp" } ] },
        { "name": ")" +
           button + R"(", "components": [ { "type": "Button", "onClick": [ { "target": ")" +
           target + R"(", "call": "Open" } ] } ] } ] })";
}

const std::string kLampAnimator = R"({ "type": "Animator", "controller": "lamp" })";

struct StateCase {
    const char* name;
    std::string objects;
    std::vector<std::string> issues;
};

// With the animator, "open" is found and just "shut" is reported. Without one, both states are
// reported, in the order the rule lists them. The last two cases keep the missing "shut" but break
// the link from the button, so the rule cannot fire and nothing is reported.
const StateCase kStateCases[] = {
    {"StateTheControllerLacks",
     doorScene(kLampAnimator),
     {"Stage.json: Room/lamp: RuleLamp.light: the \"door\" rule plays state \"shut\" on Room/bulb, "
      "whose controller \"lamp\" has no such state (it has \"closed\", \"open\")"}},
    {"NoAnimator",
     doorScene(""),
     {"Stage.json: Room/lamp: RuleLamp.light: the \"door\" rule plays state \"open\" on Room/bulb, "
      "which has no animator",
      "Stage.json: Room/lamp: RuleLamp.light: the \"door\" rule plays state \"shut\" on Room/bulb, "
      "which has no animator"}},
    {"NoButtonOfTheRulesName", doorScene(kLampAnimator, "window"), {}},
    {"TheButtonCallsAnotherScript", doorScene(kLampAnimator, "door", "Room/other lamp"), {}},
};

class RuleStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(RuleStates, ReportsAStateAPressedRulePlaysAndTheAnimatorLacks) {
    // Passes missingRuleStates in place of the default check, so empty fields are not looked at
    // here.
    EXPECT_EQ(issuesIn(GetParam().objects, missingRuleStates), GetParam().issues)
        << GetParam().objects;
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleStates, ::testing::ValuesIn(kStateCases),
                         [](const ::testing::TestParamInfo<StateCase>& c) {
                             return std::string(c.param.name);
                         });

// A button may carry the script it presses.
TEST(RuleStatesOnTheButton, ReportsAStateOfTheButtonsOwnScript) {
    // The target "." stands for the button's own object, so the lamp and the button that presses
    // it are both on "door".
    const std::string objects = R"({ "name": "Room", "children": [
        { "name": "bulb", "components": [ )" +
                                kLampAnimator + R"( ] },
        { "name": "door", "components": [ { "type": "RuleLamp", "light": "Room/bulb" },
            { "type": "Button", "onClick": [ { "target": ".", "call": "Open" } ] } ] } ] })";
    const std::vector<std::string> issues = issuesIn(objects, missingRuleStates);
    ASSERT_EQ(issues.size(), 1u);
    // Compares the start alone, up to the state name; the rest of the wording is covered by the
    // table above.
    EXPECT_TRUE(issues[0].starts_with(
        "Stage.json: Room/door: RuleLamp.light: the \"door\" rule plays state \"shut\""))
        << issues[0];
}

}  // namespace
}  // namespace engine
