// `--check`'s look at declared rules: a field that a rule uses is reported empty only in
// a scene where the rule can fire, with the file, object path and field.

#include "engine/app/rule_references.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/scene_library.h"
#include "engine/core/describe.h"
#include "tests/engine/services/temp_dir.h"

namespace engine {
namespace {

// A script with rules: two a "Player" runs against a "switch", one of the object named
// "lamp" in a scene with something tagged "dark", and one that always runs.
class Lamp : public Described<Lamp> {
public:
    // The type name that the scene texts below use for this component; the expected messages start
    // the field's name with it too.
    static constexpr const char* kTypeName = "RuleLamp";
    static void describe(TypeBuilder<Lamp>& t) {
        t.field("light", &Lamp::light).field("bulbs", &Lamp::bulbs).field("count", &Lamp::count);
        t.rule({.name = "switch", .ownTag = "Player", .otherName = "switch", .fields = {"light"}});
        // Elements count from 0, so this rule needs the second and third bulbs. The first is in no
        // rule, and leaving it empty is no issue.
        t.rule({.name = "dark",
                .ownName = "lamp",
                .otherTag = "dark",
                .fields = {"bulbs[1]", "bulbs[2]"}});
        // With no names or tags to match, this rule can fire in every scene. Its field is a plain
        // number, and no case expects an issue about it.
        t.rule({.name = "always", .fields = {"count"}});
        // Has the same conditions and field as the first rule. The cases still expect a single
        // issue for an empty light, so two rules that lead to the same message must not report it
        // twice.
        t.rule({.name = "switch again",
                .ownTag = "Player",
                .otherName = "switch",
                .fields = {"light"}});
    }
    Ref<GameObject> light;
    RefList<GameObject> bulbs;
    int count = 0;
};

// The issues are compared as a whole list, so their number, order and exact text all count; an
// empty list means that nothing may be reported.
struct Case {
    const char* name;
    std::string objects;  // the inside of the scene's "objects" array
    std::vector<std::string> issues;
};

// An object under "Room" with the keys and the lamp's fields given.
std::string lamp(const std::string& keys, const std::string& fields) {
    // The extra fields are added right after the count, so they must be empty or begin with a
    // comma. The count is always written.
    return R"({ "name": "Room", "children": [ { )" + keys +
           R"(, "components": [ { "type": "RuleLamp", "count": 1)" + fields + " } ] } ] }";
}

// Begins with a comma because it is added after the lamp's text, which makes it a neighbour of
// Room at the top of the scene.
const std::string kSwitch = R"(, { "name": "switch" })";
const std::string kNight = R"(, { "name": "night", "tag": "dark" })";
// Fits the own side of both the switch and the dark rules. With only a switch in the scene the
// dark rule has no other side, so the missing bulbs go unreported.
const std::string kPlayer = R"("name": "lamp", "tag": "Player")";
const std::string kLightEmpty =
    "Stage.json: Room/lamp: RuleLamp.light: empty, but the \"switch\" rule uses it and can "
    "fire here (the scene has \"switch\")";
const std::string kThirdBulbEmpty =
    "Stage.json: Room/lamp: RuleLamp.bulbs[2]: empty, but the \"dark\" rule uses it and can "
    "fire here (the scene has an object tagged \"dark\")";

// A rule needs its own side on the lamp and its other side on a different object: a lamp itself
// named "switch" does not count as the switch. An element past the end of a list counts as empty,
// so two bulbs fill 0 and 1 and element 2 is reported. With no bulbs, elements 1 and 2 are both
// empty, and they share one issue that names the first and counts 1 more.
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

// Writes the objects into a scene of their own, reads it and returns the text of each issue. The
// type must be registered before the library reads a scene that uses it.
std::vector<std::string> issuesIn(const std::string& objects) {
    registerType<Lamp>();
    testing::TempDir root;
    std::filesystem::create_directories(root / "scenes");
    testing::writeText(root / "scenes/Stage.json", R"({ "objects": [ )" + objects + " ] }");
    SceneLibrary library(root.path().string());
    ContentReport report = library.check("Stage");
    // Empty references are not errors at reading, so the report must be clean here. This also
    // keeps a scene that failed to read from passing in the cases that expect no issues.
    EXPECT_TRUE(report.ok()) << report.errorText();
    std::vector<std::string> out;
    if (auto scene = library.definitions("Stage", report))
        for (const ContentIssue& issue : emptyRuleReferences(*scene, "Stage.json"))
            out.push_back(issue.text());
    return out;
}

TEST_P(RuleReferences, ReportsWhatAFiringRuleFindsEmpty) {
    EXPECT_EQ(issuesIn(GetParam().objects), GetParam().issues) << GetParam().objects;
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleReferences, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& c) {
                             // The case's name becomes part of the test's name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(c.param.name);
                         });

}  // namespace
}  // namespace engine
