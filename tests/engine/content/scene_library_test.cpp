/*
 * Writes small scene and prefab files under the fixture's root and checks what the content loader
 * makes of them. Good content is loaded through a Runtime and inspected as live objects; faulty
 * content mostly goes through SceneLibrary::check, which returns a report of errors and warnings.
 * Expected errors are compared to the letter, in the form of file, sometimes a line, object path,
 * component and field, then the reason. Files must be written before the load or check that reads
 * them, and a scene that refers to a prefab needs that prefab's file as well.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "content_fixture.h"
#include "engine/core/log.h"

namespace contenttest {
namespace {

// One scene covers the ways a field gets its value: from the prefab, from the scene's patch over
// it, and from the scene's defaults for a type. The checks below take each in turn.
TEST_F(ContentTest, BuildsObjectsFieldsReferencesAndDefaults) {
    // The line with slashes is part of the content, so the reader has to accept comments in JSON.
    // "./Hand" is resolved from the object that holds the Toy, which lets each instance point at
    // its own hand.
    write("prefabs/kid.json", R"({
        // a prefab with a child and a component
        "name": "kid", "tag": "Player",
        "components": [ { "type": "Toy", "count": 1, "target": "./Hand" } ],
        "children": [ { "name": "Hand", "position": [1, 2] } ]
    })");
    // The girl's Toy writes neither "seats" nor "sound", so both come from the defaults. Her
    // "components" entry patches the prefab's Toy because the type matches, and her "Hand" patches
    // the prefab's child because the name matches. "#second" looks an object up by its id, while
    // "Seats/a" is a path from the top of the scene.
    write("scenes/Park.json", R"({
        "defaults": { "Toy": { "seats": ["Seats/a", "#second"], "sound": "Radio" } },
        "objects": [
            { "name": "Radio", "components": [ { "type": "Sound", "volume": 0.5 } ] },
            { "name": "Seats", "scale": 0.5, "children": [
                { "name": "a" }, { "name": "b", "id": "second", "active": false } ] },
            { "prefab": "kid", "name": "girl3", "position": [3, 4, 0],
              "components": [ { "type": "Toy", "speed": 2.5,
                                "onClick": [ { "target": "girl3", "call": "Squeak" } ], "mode": "fast", "tint": "#ff000080",
                                "label": "x", "offset": [1, 2, 3], "horn": "Radio" } ],
              "children": [ { "name": "Hand", "rotation": 90 } ] }
        ]
    })");
    SceneLibrary library(root.string());
    Runtime rt;
    rt.setSceneSource(&library);
    ASSERT_TRUE(rt.loadNow("Park"));
    GameObject* girl = rt.findObject("girl3");
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->tag(), "Player");
    EXPECT_EQ(girl->transform().localPosition(), (Vec3{3, 4, 0}));
    Toy& toy = girl->getComponent<Toy>();
    EXPECT_EQ(toy.count, 1) << "the prefab's value stays unless patched";
    EXPECT_FLOAT_EQ(toy.speed, 2.5f);
    EXPECT_EQ(toy.mode, Mode::Fast);
    // The last two digits of "#ff000080" are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(toy.tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(toy.offset, (Vec3{1, 2, 3}));
    // Compares the object itself, not its name, so a target bound to some other "Hand" would fail.
    EXPECT_EQ(toy.target.find(), rt.findObject("girl3/Hand")) << "a relative path";
    EXPECT_FLOAT_EQ(toy.target->transform().localRotation(), 90) << "a child patched by name";
    // The patch gave only a rotation, so the prefab's position must survive it. Two numbers in a
    // position leave z at 0.
    EXPECT_EQ(toy.target->transform().localPosition(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(toy.sound->volume, 0.5f) << "a component reference from the defaults";
    EXPECT_FLOAT_EQ(toy.parts.horn->volume, 0.5f) << "a component reference by an accessor";
    // Stops here if the list is short, as its second element is read next.
    ASSERT_EQ(toy.seats.size(), 2);
    EXPECT_EQ(toy.seats[1]->name(), "b") << "an inactive object found by id";
    EXPECT_FALSE(toy.seats[1]->activeSelf());
    // A single number for "scale" applies to all three axes.
    EXPECT_EQ(rt.findObject("Seats")->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    ASSERT_EQ(toy.onClick.size(), 1u);
    // The call was bound to a target and an operation name in the content; running it must reach
    // the Toy on the girl.
    rt.run(toy.onClick[0]);
    EXPECT_EQ(toy.squeaks, 1) << "a bound call runs the operation by name";
}

// One row of the table: a whole scene file and the first error it must give. The pointers refer to
// string literals, so rows can be copied freely.
struct BadContent {
    const char* what;
    const char* scene;
    const char* message;  // the error text after the file name
};

class ContentErrors : public ContentTest, public ::testing::WithParamInterface<BadContent> {};

// Only the first error is pinned; a row may cause more. The self-containing prefab is written for
// every row although only the cycle row uses it, which keeps the rows down to a scene and a
// message.
TEST_P(ContentErrors, NameFileObjectComponentAndField) {
    const BadContent& c = GetParam();
    write("scenes/Bad.json", c.scene);
    write("prefabs/loop.json", R"({ "name": "loop", "children": [ { "prefab": "loop" } ] })");
    SceneLibrary library(root.string());
    ContentReport report = library.check("Bad");
    // Also guards the front() below, which is undefined on an empty list.
    ASSERT_FALSE(report.ok()) << c.what;
    EXPECT_EQ(report.errors.front().text(), file("Bad") + ": " + c.message) << c.what;
}

// Several messages list what would have been accepted, so a new component type, object key, Sound
// field or Toy operation changes rows here. The syntax row's text is 15 characters long, which
// puts the unexpected end at column 16. List positions count from zero: in "seats" the first entry
// resolves and the second is blamed as "seats[1]". An object without a name appears as "(object)"
// in the path. Of two objects with the same id, the later one is at fault.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentErrors,
    ::testing::Values(
        BadContent{"syntax", R"({ "objects": [ )",
                   "parse error at line 1, column 16: syntax error while parsing value - "
                   "unexpected end of input; expected '[', '{', or a literal"},
        BadContent{"unknown type",
                   R"({"objects": [ {"name": "a", "components": [ {"type": "Nope"} ]} ]})",
                   "a: Nope: unknown component type (known: Sound, Toy)"},
        BadContent{
            "unknown field",
            R"({"objects": [ {"name": "a", "components": [ {"type": "Sound", "loud": 1} ]} ]})",
            "a: Sound.loud: unknown field (fields: volume)"},
        BadContent{"wrong value", R"({"objects": [ {"name": "a", "children": [ {"name": "b",
                   "components": [ {"type": "Toy", "count": 1.5} ]} ]} ]})",
                   "a/b: Toy.count: expected an integer, found 1.5"},
        BadContent{
            "bad enum",
            R"({"objects": [ {"name": "a", "components": [ {"type": "Toy", "mode": "warp"} ]} ]})",
            "a: Toy.mode: expected one of the names \"slow\", \"fast\", found \"warp\""},
        BadContent{"dangling path", R"({"objects": [ {"name": "a", "components": [
                   {"type": "Toy", "seats": ["a", "nowhere/x"]} ]} ]})",
                   "a: Toy.seats[1]: no object at \"nowhere/x\""},
        BadContent{
            "wrong component",
            R"({"objects": [ {"name": "a", "components": [ {"type": "Toy", "sound": "."} ]} ]})",
            "a: Toy.sound: expected an object with Sound at \".\", found one with Toy"},
        BadContent{
            "wrong component by accessor",
            R"({"objects": [ {"name": "a", "components": [ {"type": "Toy", "horn": "."} ]} ]})",
            "a: Toy.horn: expected an object with Sound at \".\", found one with Toy"},
        BadContent{"object key", R"({"objects": [ {"name": "a", "colour": 1} ]})",
                   "a: colour: unknown key (an object has name, tag, active, position, rotation, "
                   "scale, id, components, children, prefab, part, set, grid)"},
        BadContent{"no name", R"({"objects": [ {"name": "a", "children": [ {"tag": "x"} ]} ]})",
                   "a/(object): name: expected a non-empty name"},
        BadContent{"prefab cycle", R"({"objects": [ {"prefab": "loop", "name": "l"} ]})",
                   "l/loop: prefab 'loop' contains itself"},
        BadContent{
            "unknown call", R"({"objects": [ {"name": "a", "components": [
                   {"type": "Toy", "onClick": [ {"target": ".", "call": "Honk"} ]} ]} ]})",
            "a: Toy.onClick[0]: no script on \".\" has the operation \"Honk\" (it has: Squeak)"},
        BadContent{
            "field check",
            R"({"objects": [ {"name": "a", "components": [ {"type": "Toy", "label": "bad"} ]} ]})",
            "a: Toy.label: not a good label"},
        BadContent{"taken id",
                   R"({"objects": [ {"name": "a", "id": "x"}, {"name": "b", "id": "x"} ]})",
                   "b: id: the id \"x\" is taken"}),
    [](const auto& param) {
        // The test framework needs unique names made of letters, digits and underscores, so "wrong
        // value" runs as "wrong_value".
        std::string name = param.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The text names two files: the scene that asked for the prefab, with the asking object, and then
// the path where the prefab was looked for.
TEST_F(ContentTest, MissingPrefabNamesItsFile) {
    write("scenes/Bad.json", R"({"objects": [ {"prefab": "ghost", "name": "g"} ]})");
    SceneLibrary library(root.string());
    auto report = library.check("Bad");
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].text(),
              file("Bad") + ": g: prefab 'ghost': " + (root / "prefabs/ghost.json").string() +
                  ": cannot be read");
}

// A fault in a value names the file the value was written in: a prefab's, with the line,
// once for all the objects made from it.
TEST_F(ContentTest, AFaultInAPrefabsValueNamesThePrefabFileAndLine) {
    write("prefabs/kid.json", R"({
        "name": "kid",
        "components": [ { "type": "Toy",
                          "count": 1.5,
                          "target": "./Nowhere" } ]
    })");
    write("prefabs/pair.json", R"({ "name": "pair", "children": [
        { "prefab": "kid", "name": "left" },
        { "prefab": "kid", "name": "right",
          "components": [ { "type": "Toy", "count": 2, "speed": "fast" } ] } ] })");
    write("prefabs/lamp.json", R"({ "name": "lamp",
        "rotation": "left" })");
    // Each case lists all its errors in order. The texts are compared whole, so each begins with
    // the file in which the bad value was written.
    struct Case {
        const char* what;
        const char* objects;
        std::vector<std::string> errors;  // after the file
    };
    const std::string kid = (root / "prefabs/kid.json").string();
    const std::string lamp = (root / "prefabs/lamp.json").string();
    const std::string pair = (root / "prefabs/pair.json").string();
    const Case cases[] = {
        {"two instances of a prefab",
         R"([{"prefab": "kid", "name": "a"}, {"prefab": "kid"}])",
         {kid + ", line 4: a: Toy.count: expected an integer, found 1.5",
          kid + ", line 5: a: Toy.target: no object at \"./Nowhere\""}},
        {"a value patched in the scene",
         R"([{"prefab": "kid", "name": "a", "components": [{"type": "Toy", "count": -0.5}]}])",
         {file("Bad") + ": a: Toy.count: expected an integer, found -0.5",
          kid + ", line 5: a: Toy.target: no object at \"./Nowhere\""}},
        {"prefabs inside a prefab",
         R"([{"prefab": "pair", "name": "p"}])",
         {kid + ", line 4: p/left: Toy.count: expected an integer, found 1.5",
          kid + ", line 5: p/left: Toy.target: no object at \"./Nowhere\"",
          pair + ", line 4: p/right: Toy.speed: expected a number, found \"fast\""}},
        {"an object's key",
         R"([{"prefab": "lamp"}, {"prefab": "lamp", "name": "b"}])",
         {lamp + ", line 2: lamp: rotation: expected a number, found \"left\""}},
        {"an object's key patched in the scene",
         R"([{"prefab": "lamp", "rotation": true}])",
         {file("Bad") + ": lamp: rotation: expected a number, found true"}},
    };
    // The same scene file is overwritten for each case, and a new library is made after the write,
    // so no case can see content read for the one before.
    for (const Case& c : cases) {
        write("scenes/Bad.json", std::string(R"({"objects": )") + c.objects + "}");
        SceneLibrary library(root.string());
        const ContentReport report = library.check("Bad");
        std::vector<std::string> texts;
        for (const auto& e : report.errors) texts.push_back(e.text());
        EXPECT_EQ(texts, c.errors) << c.what;
    }
}

TEST_F(ContentTest, ABinaryPrefabIsOneErrorNamingItsFile) {
    write("scenes/Bad.json", R"({"objects": [ {"prefab": "picture"} ]})");
    write("prefabs/picture.json", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    SceneLibrary library(root.string());
    const ContentReport report = library.check("Bad");
    ASSERT_EQ(report.errors.size(), 1u) << report.errorText();
    EXPECT_EQ(report.errors[0].text(), file("Bad") + ": picture: prefab 'picture': " +
                                           (root / "prefabs/picture.json").string() +
                                           ": not a text file (byte 0x1a at line 2, column 1)");
}

// A Toy with no fields written leaves its references empty. That is allowed, so the report stays
// ok and each gap is only a warning.
TEST_F(ContentTest, UnboundReferencesAreWarningsNotErrors) {
    write("scenes/Loose.json",
          R"({"objects": [ {"name": "a", "components": [ {"type": "Toy"} ]} ]})");
    SceneLibrary library(root.string());
    auto report = library.check("Loose");
    EXPECT_TRUE(report.ok());
    ASSERT_EQ(report.warnings.size(), 4u);
    EXPECT_EQ(report.warnings[0].text(), file("Loose") + ": a: Toy.target: not bound");
}

TEST_F(ContentTest, ABadSceneAtRunTimeIsLoggedAndTheCurrentOneStays) {
    write("scenes/Good.json", R"({"objects": [ {"name": "keep"} ]})");
    write("scenes/Bad.json",
          R"({"objects": [ {"name": "a", "components": [ {"type": "Nope"} ]} ]})");
    // The sink is shared: the log holds it while the runtime works, and the test still reads it
    // after taking it out of the log.
    auto sink = std::make_shared<MemorySink>();
    Log::add(sink);
    SceneLibrary library(root.string());
    {
        // The runtime lives in an inner block so that it is gone before the sink is removed;
        // errors logged while it shuts down would be counted too.
        Runtime rt;
        rt.setSceneSource(&library);
        ASSERT_TRUE(rt.loadNow("Good"));
        // The outcome is looked at only after a frame has run. Unlike loadNow, this call gives the
        // test no result to check, so the failure has to show in the log.
        rt.requestLoad("Bad");
        rt.frame(1.0 / 60);
        EXPECT_EQ(rt.activeScene()->name(), "Good");
        EXPECT_NE(rt.findObject("keep"), nullptr);
        // Followed as a path, this name would lead back to the existing Good.json, so the refusal
        // comes from the form of the name and not from a missing file.
        rt.requestLoad("../scenes/Good");
        rt.frame(1.0 / 60);
        EXPECT_EQ(rt.activeScene()->name(), "Good") << "a name is never a path";
    }
    Log::remove(sink);
    const auto errors = sink->texts(LogLevel::Error);
    // One error for each of the two refused requests, and none from loading the good scene.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "cannot load scene 'Bad': " + file("Bad") +
                             ": a: Nope: unknown component type (known: Sound, Toy)");
}

}  // namespace
}  // namespace contenttest
