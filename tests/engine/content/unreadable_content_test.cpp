// Scene and prefab files the JSON library cannot take: each is the file's error, never
// a crash, and the message stays short whatever the file holds.

#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"

namespace contenttest {
namespace {

// Builds one side of a nested text; the caller repeats the opening and the closing part the same
// number of times. Zero or fewer times gives an empty string.
std::string repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Far above the limit of 128 levels: a reader that called itself once per level would need 100000
// nested calls, so the limit has to stop it long before the end.
constexpr int kDeep = 100000;

TEST_F(ContentTest, FilesTooDeepOrOutOfRangeAreTheFilesError) {
    // Owns its texts because most are put together at run time. "says" must directly follow the
    // scene file's name in the error.
    struct Case {
        const char* what;
        std::string scene;
        std::string prefab;  // prefabs/p.json when not empty
        std::string says;
    };
    const std::string tooDeep = "nested more than 128 levels deep";
    // The brackets are balanced, so depth is the only fault in the nested rows. The numbers 1e400
    // and -1e999 are valid JSON but exceed the largest double, about 1.8e308. When the fault is in
    // the prefab, the error first names the object that uses it and then the prefab's file.
    const Case cases[] = {
        {"a nested list in objects",
         R"({"objects": )" + repeated("[", kDeep) + repeated("]", kDeep) + "}", "", tooDeep},
        {"objects nested through children",
         R"({"objects": [)" + repeated(R"({"name": "a", "children": [)", kDeep) +
             repeated("]}", kDeep) + "]}",
         "", tooDeep},
        {"a nested list as a field value",
         R"({"objects": [{"name": "a", "components": [{"type": "Toy", "label": )" +
             repeated("[", kDeep) + repeated("]", kDeep) + "}]}]}",
         "", tooDeep},
        {"nested keys of a prefab instance",
         R"({"objects": [{"prefab": "p", "name": "a", "extra": )" + repeated(R"({"x": )", kDeep) +
             "1" + repeated("}", kDeep) + "}]}",
         R"({"name": "p"})", tooDeep},
        {"a prefab nested too deep", R"({"objects": [{"prefab": "p", "name": "a"}]})",
         R"({"name": "p", "children": [)" + repeated(R"({"name": "c", "children": [)", kDeep) +
             repeated("]}", kDeep) + "]}",
         "a: prefab 'p': " + (root / "prefabs/p.json").string() + ": " + tooDeep},
        {"a number beyond double range", R"({"objects": [{"name": "a", "position": [1e400, 0]}]})",
         "", "number overflow parsing '1e400'"},
        {"a prefab with a number beyond double range",
         R"({"objects": [{"prefab": "p", "name": "a"}]})", R"({"name": "p", "rotation": -1e999})",
         "a: prefab 'p': " + (root / "prefabs/p.json").string() +
             ": number overflow parsing '-1e999'"},
    };
    for (const Case& c : cases) {
        write("scenes/Bad.json", c.scene);
        // A p.json from an earlier row stays on disk, but each row that names the prefab also
        // writes it.
        if (!c.prefab.empty()) write("prefabs/p.json", c.prefab);
        SceneLibrary library(root.string());
        const ContentReport report = library.check("Bad");
        ASSERT_EQ(report.errors.size(), 1u) << c.what;
        // Looks for the expected text instead of comparing the whole, so the reader may add
        // details after it. Failure output is cut to 300 characters because a message that wrongly
        // quoted the file could be huge.
        EXPECT_NE(report.errors[0].text().find(file("Bad") + ": " + c.says), std::string::npos)
            << c.what << ": " << report.errors[0].text().substr(0, 300);
    }
}

TEST_F(ContentTest, AnUnclosedStringQuotesOnlyItsStart) {
    // The string is never closed, so the reader takes in the million or so characters up to the
    // end of the file as one token.
    write("scenes/Bad.json", R"({"objects": [{"name": "lamp)" + std::string(1 << 20, 'x'));
    SceneLibrary library(root.string());
    const ContentReport report = library.check("Bad");
    ASSERT_EQ(report.errors.size(), 1u);
    const std::string text = report.errors[0].text();
    // The allowance of 200 characters is on top of the file's path, whose length depends on where
    // the test runs.
    EXPECT_LT(text.size(), file("Bad").size() + 200) << text.substr(0, 300);
    // The quote must keep the start of the token, where the author of the file can recognise it;
    // the next check wants dots where it was cut.
    EXPECT_NE(text.find(R"(last read: '"lampxxxx)"), std::string::npos) << text.substr(0, 300);
    EXPECT_NE(text.find("...'"), std::string::npos) << text.substr(0, 300);
}

}  // namespace
}  // namespace contenttest

namespace contenttest {
namespace {

// A name or path of a megabyte is refused with its first few dozen characters.
TEST_F(ContentTest, AHugeNameOrPathIsQuotedByItsStartOnly) {
    const std::string huge = "far" + std::string(1 << 20, 'x');
    // The cut keeps 37 characters, "far" and 34 of the x, and adds three dots, which makes 40.
    const std::string start = huge.substr(0, 37) + "...";
    struct Case {
        const char* what;
        std::string object;  // an entry in "objects"
    };
    // Wraps the given fields in an object with one Toy, so a row holds only the field under test.
    const auto toy = [](const std::string& fields) {
        return R"({"name": "a", "components": [{"type": "Toy", )" + fields + "}]}";
    };
    // Everything around the huge text is valid, such as the "." that comes first in the list and
    // the call's target, so it alone can cause the single error.
    const Case cases[] = {
        {"a reference path", toy(R"("target": ")" + huge + "\"")},
        {"a component reference path", toy(R"("sound": ")" + huge + "\"")},
        {"a path in a list", toy(R"("seats": [".", ")" + huge + "\"]")},
        {"a call's target", toy(R"("onClick": [{"target": ")" + huge + R"(", "call": "Squeak"}])")},
        {"an operation name", toy(R"("onClick": [{"target": ".", "call": ")" + huge + "\"}]")},
        {"an unknown field", toy("\"" + huge + "\": 1")},
        {"an unknown component type",
         R"({"name": "a", "components": [{"type": ")" + huge + "\"}]}"},
        {"an unknown object key", R"({"name": "a", ")" + huge + "\": 1}"},
        {"a prefab name", R"({"name": "a", "prefab": ")" + huge + "\"}"},
    };
    for (const Case& c : cases) {
        write("scenes/Bad.json", R"({"objects": [)" + c.object + "]}");
        SceneLibrary library(root.string());
        const ContentReport report = library.check("Bad");
        ASSERT_EQ(report.errors.size(), 1u) << c.what;
        const std::string text = report.errors[0].text();
        // The root may appear twice, once in the scene's path and once in a prefab's, so it is
        // allowed for twice; 300 characters remain for the rest.
        EXPECT_LT(text.size(), 2 * root.string().size() + 300)
            << c.what << ": " << text.substr(0, 300);
        EXPECT_NE(text.find(start), std::string::npos) << c.what << ": " << text.substr(0, 300);
    }
}

}  // namespace
}  // namespace contenttest
