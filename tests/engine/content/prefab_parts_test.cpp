// Content built from parts: a prefab instance whose fields are overridden by path, and a
// grid of instances laid out with a step, build the same objects as the tree written out
// by hand; a fault in either names the file, the object and the field.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content_fixture.h"
#include "engine/content/scene_dump.h"

namespace contenttest {
namespace {

// Shared by the tests below. The Bulb's Sound writes no volume, so an override of it adds a key
// the prefab lacks. The Shade has no components, which the error rows on "Shade/Sound.volume" rely
// on. A change here must be carried into the tree written by hand and into the expected error
// texts.
constexpr const char* kLamp = R"({ "name": "lamp",
    "components": [ { "type": "Toy", "count": 1, "label": "lamp" } ],
    "children": [ { "name": "Bulb", "components": [ { "type": "Sound" } ] },
                  { "name": "Shade", "position": [0, 2] } ] })";

// The objects of the running scene, every field of every component, without its name.
nlohmann::json builtObjects(Runtime& rt, const std::string& scene) {
    // EXPECT is needed because ASSERT can only be used in a function that returns void. After a
    // failed load the dump therefore still runs, on whatever the runtime holds.
    EXPECT_TRUE(rt.loadNow(scene)) << scene;
    // The indexed element is copied into the return value before the parsed temporary dies, so the
    // result stays valid when the next scene is loaded.
    return nlohmann::json::parse(dumpScene(rt))["objects"];
}

// Both scenes are loaded one after the other into the same runtime and their dumps compared, so
// the expected side goes through the same loader and needs no expected dump to keep up to date.
TEST_F(ContentTest, AGridOfPrefabsWithOverridesBuildsTheTreeWrittenOut) {
    write("prefabs/lamp.json", kLamp);
    // Copies fill a row of three columns before the next row starts, and each step is added to the
    // entry's own position. The fourth copy is column 0 of row 1, so it stands at 10 + 0 * 20, 5 -
    // 1 * 30 = (10, -25). Two patches serve five copies by taking turns: copies 1, 3 and 5 get the
    // first, copies 2 and 4 the second. The second patch names a Toy again, which alters the
    // lamp's Toy instead of adding another.
    write("scenes/Parts.json", R"({"objects": [ { "name": "Row", "children": [
        { "prefab": "lamp", "name": "Lamp {n}", "position": [10, 5],
          "grid": { "count": 5, "columns": 3, "step": [20, -30] },
          "set": { "Bulb/Sound.volume": 0.25, "Shade/position": [0, 3] },
          "each": [ { "set": { "Toy.count": 7, "Shade/active": false } },
                    { "name": "Odd {n}", "components": [ { "type": "Toy", "label": "odd" } ] } ] },
        { "name": "After" } ] } ]})");
    // The grid worked out by hand. The odd copies keep the prefab's count of 1, because only the
    // first patch sets 7, and their Shade stays active for the same reason. Every copy has the
    // volume 0.25 and the Shade at (0, 3), since the entry's "set" applies to all five.
    write("scenes/ByHand.json", R"({"objects": [ { "name": "Row", "children": [
        { "name": "Lamp 1", "position": [10, 5],
          "components": [ { "type": "Toy", "count": 7, "label": "lamp" } ],
          "children": [ { "name": "Bulb", "components": [ { "type": "Sound", "volume": 0.25 } ] },
                        { "name": "Shade", "position": [0, 3], "active": false } ] },
        { "name": "Odd 2", "position": [30, 5],
          "components": [ { "type": "Toy", "count": 1, "label": "odd" } ],
          "children": [ { "name": "Bulb", "components": [ { "type": "Sound", "volume": 0.25 } ] },
                        { "name": "Shade", "position": [0, 3] } ] },
        { "name": "Lamp 3", "position": [50, 5],
          "components": [ { "type": "Toy", "count": 7, "label": "lamp" } ],
          "children": [ { "name": "Bulb", "components": [ { "type": "Sound", "volume": 0.25 } ] },
                        { "name": "Shade", "position": [0, 3], "active": false } ] },
        { "name": "Odd 4", "position": [10, -25],
          "components": [ { "type": "Toy", "count": 1, "label": "odd" } ],
          "children": [ { "name": "Bulb", "components": [ { "type": "Sound", "volume": 0.25 } ] },
                        { "name": "Shade", "position": [0, 3] } ] },
        { "name": "Lamp 5", "position": [30, -25],
          "components": [ { "type": "Toy", "count": 7, "label": "lamp" } ],
          "children": [ { "name": "Bulb", "components": [ { "type": "Sound", "volume": 0.25 } ] },
                        { "name": "Shade", "position": [0, 3], "active": false } ] },
        { "name": "After" } ] } ]})");
    // Declared before the runtime, which is given its address, so that it is destroyed after the
    // runtime.
    SceneLibrary library(root.string());
    Runtime rt;
    rt.setSceneSource(&library);
    const nlohmann::json parts = builtObjects(rt, "Parts");
    // Must stop the test on a mismatch: indexing a constant JSON array past its end is undefined.
    ASSERT_EQ(parts.size(), 1u);
    std::vector<std::string> names;
    for (const auto& child : parts[0]["children"]) names.push_back(child["name"]);
    // The names are compared first so that a wrong number, order or patch turn shows as a short
    // list and not as two whole trees. "After" at the end shows that the copies take the place of
    // their entry among its siblings.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Lamp 1", "Odd 2", "Lamp 3", "Odd 4", "Lamp 5", "After"}));
    EXPECT_EQ(parts, builtObjects(rt, "ByHand"));
}

// A grid inside a prefab with its number in a field, a prefab's own overrides under an
// instance's, an override of a grid's copy through the instance of the prefab that holds
// the grid, and one object of the prefab made alone.
TEST_F(ContentTest, OverridesApplyFromTheInnermostPartOut) {
    write("prefabs/lamp.json", kLamp);
    // The shelf's own "set" writes "Toy.label" with no object path, which means the shelf itself.
    // In the grid, {n} stands in a value as well as in the name, so the second copy gets the label
    // "lamp 2". One column with the step [0, 4] stacks the three lamps upwards.
    write("prefabs/shelf.json", R"({ "name": "shelf", "set": { "Toy.label": "shelf" },
        "components": [ { "type": "Toy" } ],
        "children": [ { "prefab": "lamp", "name": "Lamp {n}", "grid": { "count": 3, "columns": 1, "step": [0, 4] },
                        "set": { "Toy.count": 2, "Toy.label": "lamp {n}" } } ] })");
    // The first entry reaches through the shelf into single copies by their finished names, "Lamp
    // 2" and "Lamp 3". In "Marks" the number of the outer grid also fills the child's name and the
    // path of the override. The last entry takes only the Bulb of the second lamp, and its
    // "Sound.volume" is relative to that part, not to the shelf.
    write("scenes/Shelf.json", R"({"objects": [
        { "prefab": "shelf", "name": "s", "set": { "Toy.label": "mine", "Lamp 2/Toy.count": 3,
                                                   "Lamp 3/Bulb/Sound.enabled": false } },
        { "name": "Marks", "children": [
            { "name": "Mark {n}", "grid": { "count": 2, "step": [1, 0] }, "children": [ { "name": "Dot {n}" } ],
              "set": { "Dot {n}/position": [0, 5] } } ] },
        { "prefab": "shelf", "part": "Lamp 2/Bulb", "name": "Spare bulb",
          "set": { "Sound.volume": 0.5 } } ]})");
    SceneLibrary library(root.string());
    Runtime rt;
    rt.setSceneSource(&library);
    ASSERT_TRUE(rt.loadNow("Shelf"));
    // Three values compete for nothing but this label: the shelf's component writes none, its
    // "set" says "shelf", and the scene's "set", applied last, says "mine".
    EXPECT_EQ(rt.findObject("s")->getComponent<Toy>().label, "mine");
    // The lamp says 1, the shelf raises all three copies to 2, and the scene raises only the
    // second to 3.
    const int counts[] = {2, 3, 2};
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = rt.findObject("s/Lamp " + std::to_string(i + 1));
        // A missing lamp ends the test here, since the next lines dereference it.
        ASSERT_NE(lamp, nullptr) << i;
        EXPECT_EQ(lamp->getComponent<Toy>().count, counts[i]) << i;
        EXPECT_EQ(lamp->getComponent<Toy>().label, "lamp " + std::to_string(i + 1)) << i;
        // The copies start at the entry's position, here zero, so their heights are 0, 4 and 8.
        EXPECT_EQ(lamp->transform().localPosition(), (Vec3{0, 4.0f * i, 0})) << i;
        // Only the third bulb is switched off by the scene. The other two are checked as well, so
        // an override that leaked to every copy would fail.
        EXPECT_EQ(rt.findObject("s/Lamp " + std::to_string(i + 1) + "/Bulb")
                      ->getComponent<Sound>()
                      .enabled(),
                  i != 2)
            << i;
    }
    // The path is written "Dot {n}/position" while the object is already called "Dot 2". If the
    // number were not filled into the path too, the override would find no object.
    EXPECT_EQ(rt.findObject("Marks/Mark 2/Dot 2")->transform().localPosition(), (Vec3{0, 5, 0}))
        << "the number in an override's path";
    GameObject* spare = rt.findObject("Spare bulb");
    ASSERT_NE(spare, nullptr) << "one object of a prefab, alone";
    // The Bulb has no children in the lamp, so an empty list shows that the part came without the
    // shelf or the lamp around it.
    EXPECT_TRUE(spare->transform().children().empty());
    EXPECT_FLOAT_EQ(spare->getComponent<Sound>().volume, 0.5f);
}

// One row of the error table. The text in "what" also becomes the test's name, so two rows must
// still differ once their punctuation is replaced.
struct BadPart {
    const char* what;
    const char* entry;    // a child of "Row", with the prefab "lamp" at hand
    const char* message;  // the error text after the scene file's name
};

// Joins the fixture's folder and file helpers with a table row; TEST_P needs a fixture that
// carries the parameter interface.
class PartErrors : public ContentTest, public ::testing::WithParamInterface<BadPart> {};

// Checks the scene without running it. The entry is spliced in as the only child of "Row", so it
// must be one complete JSON object, and each expected message begins with "Row/".
TEST_P(PartErrors, NameTheObjectAndTheField) {
    write("prefabs/lamp.json", kLamp);
    // The prefab repeats itself through a grid of one, so the cycle has to be noticed while a grid
    // is being laid out and not only for a plain child.
    write("prefabs/loop.json", R"({ "name": "loop", "children": [
        { "prefab": "loop", "name": "again {n}", "grid": { "count": 1, "step": [1, 0] } } ] })");
    write("scenes/Bad.json", std::string(R"({"objects": [ { "name": "Row", "children": [ )") +
                                 GetParam().entry + " ] } ]}");
    SceneLibrary library(root.string());
    const ContentReport report = library.check("Bad");
    // Exactly one error is required: a fault must not bring on others, and a grid must not repeat
    // it for each copy or patch.
    ASSERT_EQ(report.errors.size(), 1u) << GetParam().what << "\n" << report.errorText();
    // A fault written in the scene file is expected without a line number, unlike the faults in
    // prefab files further down.
    EXPECT_EQ(report.errors[0].text(), file("Bad") + ": " + GetParam().message) << GetParam().what;
}

// The counts 0 and 1001 lie just outside the range of 1 to 1000. While the grid itself is at fault
// no copy has a number, so the object is named with its raw "l{n}"; a copy that was made is named
// with it, as in "again 1". A path that leads nowhere is reported at the missing object,
// "Row/lamp/Bulb/Glass", and the override is quoted as written. The message for an unknown field
// lists the fields the type has, so a new field on Sound changes that row.
INSTANTIATE_TEST_SUITE_P(
    Content, PartErrors,
    ::testing::Values(
        BadPart{"an override of a field the type does not have",
                R"({"prefab": "lamp", "set": {"Bulb/Sound.volum": 1}})",
                "Row/lamp/Bulb: Sound.volum: set \"Bulb/Sound.volum\": unknown field (fields: "
                "volume)"},
        BadPart{"an override below an object that is not there",
                R"({"prefab": "lamp", "set": {"Bulb/Glass/Sound.volume": 1}})",
                "Row/lamp/Bulb/Glass: set \"Bulb/Glass/Sound.volume\": no object \"Bulb/Glass\" "
                "below \"lamp\""},
        BadPart{"an override of a component the object does not have",
                R"({"prefab": "lamp", "set": {"Shade/Sound.volume": 1}})",
                "Row/lamp/Shade: Sound.volume: set \"Shade/Sound.volume\": the object has no "
                "Sound"},
        BadPart{"an override of the second of a type where there is one",
                R"({"prefab": "lamp", "set": {"Toy[1].count": 1}})",
                "Row/lamp: Toy.count: set \"Toy[1].count\": the object has no Toy"},
        BadPart{"an override of an object key that cannot be set",
                R"({"prefab": "lamp", "set": {"Shade/name": "x"}})",
                "Row/lamp/Shade: name: set \"Shade/name\": expected active, position, rotation, "
                "scale, tag or Type.field after the object's path"},
        BadPart{"an override's value of the wrong kind",
                R"({"prefab": "lamp", "name": "l", "set": {"Toy.count": "many"}})",
                "Row/l: Toy.count: expected an integer, found \"many\""},
        BadPart{"overrides that are no object", R"({"prefab": "lamp", "set": [1]})",
                "Row/lamp: set: expected an object of \"path/field\": value, found [1]"},
        BadPart{"a grid of no objects",
                R"({"prefab": "lamp", "name": "l{n}", "grid": {"count": 0, "step": [1, 0]}})",
                "Row/l{n}: grid.count: expected a whole number from 1 to 1000, found 0"},
        BadPart{"a grid of no objects with patches, said once",
                R"({"name": "l{n}", "grid": {"count": 0, "step": [1, 0]}, "each": [{}, {}]})",
                "Row/l{n}: grid.count: expected a whole number from 1 to 1000, found 0"},
        BadPart{"a grid of too many objects",
                R"({"name": "l{n}", "grid": {"count": 1001, "step": [1, 0]}})",
                "Row/l{n}: grid.count: expected a whole number from 1 to 1000, found 1001"},
        BadPart{"a grid of a count that is no whole number",
                R"({"name": "l{n}", "grid": {"count": 2.5, "step": [1, 0]}})",
                "Row/l{n}: grid.count: expected a whole number from 1 to 1000, found 2.5"},
        BadPart{"a grid without a step", R"({"name": "l{n}", "grid": {"count": 2}})",
                "Row/l{n}: grid.step: expected [dx, dy], found none"},
        BadPart{"a grid with no columns",
                R"({"name": "l{n}", "grid": {"count": 2, "columns": 0, "step": [1, 0]}})",
                "Row/l{n}: grid.columns: expected a whole number from 1 to 1000, found 0"},
        BadPart{"a grid with a key it does not know",
                R"({"name": "l{n}", "grid": {"count": 2, "step": [1, 0], "rows": 2}})",
                "Row/l{n}: grid.rows: unknown key (a grid has count, columns and step)"},
        BadPart{"a grid whose objects share a name",
                R"({"prefab": "lamp", "name": "l", "grid": {"count": 2, "step": [1, 0]}})",
                "Row/l: name: two of the grid's objects are named \"l\" (write {n} in the name "
                "for the number)"},
        BadPart{"more patches than objects",
                R"({"name": "l{n}", "grid": {"count": 1, "step": [1, 0]}, "each": [{}, {}]})",
                "Row/l{n}: each: 2 patches for a grid of 1"},
        BadPart{"a patch that names a prefab",
                R"({"name": "l{n}", "grid": {"count": 1, "step": [1, 0]},
                    "each": [{"prefab": "lamp"}]})",
                "Row/l{n}: each[0]: a patch of a grid takes no \"prefab\""},
        BadPart{"patches without a grid", R"({"name": "l", "each": [{}]})",
                "Row/l: each: only a grid's entry takes \"each\""},
        BadPart{"a part that the prefab does not have",
                R"({"prefab": "lamp", "part": "Bulb/Glass"})",
                "Row/lamp: part: no object \"Bulb/Glass\" in prefab 'lamp'"},
        BadPart{"a part of no prefab", R"({"name": "l", "part": "Bulb"})",
                "Row/l: part: only a prefab instance takes a part of its prefab"},
        BadPart{"a grid of prefabs that contain themselves", R"({"prefab": "loop", "name": "l"})",
                "Row/l/again 1: prefab 'loop' contains itself"}),
    [](const auto& param) {
        // Test names may hold only letters, digits and underscores, so "a part of no prefab"
        // becomes "a_part_of_no_prefab".
        std::string name = param.param.what;
        // The cast to unsigned char below matters because isalnum is undefined for negative
        // values, which a plain char can hold.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Grids inside grids multiply: a few bytes must not build a million objects.
TEST_F(ContentTest, GridsInsideGridsStopAtTheirLimit) {
    // Each grid stays within its own limit of 1000, so only the total can be refused: 1000
    // instances of one root and 1000 children would make 1000 * 1001 = 1,001,000 objects. The step
    // [0, 0] is accepted, as copies may share a place but not a name.
    write(
        "prefabs/wide.json",
        R"({"name": "wide", "children": [{"name": "c{n}", "grid": {"count": 1000, "step": [0, 0]}}]})");
    write(
        "scenes/Bad.json",
        R"({"objects": [{"prefab": "wide", "name": "w{n}", "grid": {"count": 1000, "step": [1, 0]}}]})");
    SceneLibrary library(root.string());
    const ContentReport report = library.check("Bad");
    // The limit is reported once, not again for each copy beyond it.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].message,
              "grid: more than 100000 objects made by grids in one scene, the objects of prefabs "
              "counted");
}

// A fault written in a prefab's file names that file and the line of the override or the
// grid, once for all the copies it reaches.
TEST_F(ContentTest, AFaultInAPrefabsPartsNamesThePrefabFileAndLine) {
    write("prefabs/lamp.json", kLamp);
    write("prefabs/row.json", R"({ "name": "row", "children": [
        { "prefab": "lamp", "name": "Lamp {n}",
          "grid": { "count": 2, "step": [1, 0] },
          "set": { "Toy.count": 1.5,
                   "Bulb/Sound.loud": 2 } },
        { "name": "Dot {n}",
          "grid": { "count": 2,
                    "step": [1] } } ] })");
    write("scenes/Bad.json", R"({"objects": [ { "prefab": "row", "name": "r" } ]})");
    SceneLibrary library(root.string());
    const ContentReport report = library.check("Bad");
    std::vector<std::string> texts;
    for (const auto& e : report.errors) texts.push_back(e.text());
    const std::string row = (root / "prefabs/row.json").string();
    // The order is compared too, and it is not the order of the lines: the grid's fault comes
    // first, then the unknown field, then the wrong value. Two lamps are made but only "Lamp 1" is
    // named. The dots keep "{n}" because their grid failed before any copy was numbered.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         row + ", line 8: r/Dot {n}: grid.step: expected [dx, dy], found [1]",
                         row + ", line 5: r/Lamp 1/Bulb: Sound.loud: set \"Bulb/Sound.loud\": "
                               "unknown field (fields: volume)",
                         row + ", line 4: r/Lamp 1: Toy.count: expected an integer, found 1.5",
                     }));
}

}  // namespace
}  // namespace contenttest
