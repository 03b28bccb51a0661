// The command line hands a registered tool its own options, checked as they are read, and
// the front's --scene and --frames; a wrong value stops the line with the usage, which
// lists every tool in the order they were registered.

#include "engine/app/tool_command.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/cli.h"

namespace engine {
namespace {

// Keeps a copy of the request, since the tool is handed only a reference and the tests look at it
// after the command line has returned.
struct Ran {
    std::string tool;
    ToolRequest request;
};
// Filled by whichever tool runs. It outlives a command line, so a test must reset it before the
// next one; still empty afterwards means that no tool ran.
std::optional<Ran> ran;

// An empty answer accepts the value; any other text is the complaint that is printed.
std::string levelProblem(const std::string& value) {
    return value == "high" || value == "low"
               ? ""
               : "--level: expected high or low, found \"" + value + "\"";
}

// "--paint COLOUR [--level high|low]"; "--count", which refuses a request without --scene.
void registerTools() {
    // The tool's own option is listed among its options because it takes a value, and without a
    // check function it accepts any colour. Each test calls this function itself, so each can run
    // alone.
    registerTool(
        {.option = "--paint",
         .options = {{"--paint", nullptr}, {"--level", levelProblem}},
         .usage = [] { return std::string("playhouse --paint COLOUR [--level high|low]"); },
         .run =
             [](const ToolRequest& r) {
                 ran = Ran{"paint", r};
                 return 0;
             }});
    // Lists no options of its own, so --count takes no value. Its check looks at the whole request
    // and not at one value, because what it needs is the front's --scene.
    registerTool({.option = "--count",
                  .usage = [] { return std::string("playhouse --count --scene NAME"); },
                  .problem =
                      [](const ToolRequest& r) {
                          return r.scene.empty() ? std::string("--count needs --scene")
                                                 : std::string();
                      },
                  .run =
                      [](const ToolRequest& r) {
                          ran = Ran{"count", r};
                          // Differs from the 0 of the other tool and the 2 of a refused line, so a
                          // test can tell that the tool's own result became the exit code.
                          return 3;
                      }});
}

struct Line {
    std::vector<std::string> args;
    int code;
    const char* tool;       // the tool that ran, or nullptr
    const char* stderrHas;  // a line the run writes to standard error, or nullptr
};

// The pointers lead into the strings held here, so the list must be complete before they are
// taken: adding a word later could move the strings. The first word stands where a program's name
// goes.
int runLine(const std::vector<std::string>& args) {
    std::vector<std::string> words{"playhouse"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return runPlayhouse(static_cast<int>(argv.size()), argv.data());
}

TEST(ToolCommand, TheFirstToolGivenRunsWithItsOwnOptionsAndTheFrontsOrAStopWithTheUsage) {
    registerTools();
    // The first tool on the line wins: --count before --paint returns 3, and the other way round
    // returns 0 without --count's need for a scene being raised. Options are checked from left to
    // right, so "--level loud --bogus" complains about the level and never reaches the unknown
    // option. Tool options may come before the tool they belong to.
    const Line lines[] = {
        {{"--paint", "red", "--level", "high"}, 0, "paint", nullptr},
        {{"--level", "low", "--frames", "9", "--scene", "Hall", "--paint", "blue"},
         0,
         "paint",
         nullptr},
        {{"--count", "--scene", "Hall", "--paint", "red"}, 3, "count", nullptr},
        {{"--paint", "red", "--count"}, 0, "paint", nullptr},
        {{"--paint", "red", "--level", "loud"},
         2,
         nullptr,
         "playhouse: --level: expected high or low, found \"loud\""},
        {{"--level", "loud", "--bogus"}, 2, nullptr, "--level: expected high or low"},
        {{"--paint"}, 2, nullptr, "playhouse: --paint needs a value"},
        {{"--count"}, 2, nullptr, "playhouse: --count needs --scene"},
        {{"--bogus", "--paint", "red"}, 2, nullptr, "playhouse: unknown option \"--bogus\""},
    };
    for (const Line& line : lines) {
        std::string text;
        for (const std::string& a : line.args) text += a + " ";
        // Adds the whole command line to a failure's message, since all cases share the same
        // checks.
        SCOPED_TRACE(text);
        ran.reset();
        testing::internal::CaptureStderr();
        EXPECT_EQ(runLine(line.args), line.code);
        const std::string err = testing::internal::GetCapturedStderr();
        if (line.tool) {
            // Must stop the test when no tool ran, because the next line reads the result.
            ASSERT_TRUE(ran);
            EXPECT_EQ(ran->tool, line.tool);
        } else {
            EXPECT_FALSE(ran);
        }
        if (line.stderrHas) {
            // Looks for a part of the output only, as the usage is printed along with the
            // complaint.
            EXPECT_NE(err.find(line.stderrHas), std::string::npos) << err;
        }
    }
}

// The level is given as low and then as high, and high remains. The scene and frames have fields
// of their own, and the exact comparison of the values shows that they are not repeated there.
TEST(ToolCommand, ARequestHoldsTheLastValueOfEachOptionAndTheFrontsSceneAndFrames) {
    registerTools();
    ran.reset();
    ASSERT_EQ(runLine({"--level", "low", "--paint", "red", "--frames", "9", "--scene", "Hall",
                       "--level", "high"}),
              0);
    ASSERT_TRUE(ran);
    const ToolRequest& r = ran->request;
    EXPECT_EQ(r.values, (std::map<std::string, std::string, std::less<>>{{"--level", "high"},
                                                                         {"--paint", "red"}}));
    EXPECT_EQ(r.scene, "Hall");
    EXPECT_EQ(r.frames, 9);
    EXPECT_EQ(*r.value("--paint"), "red");
    // An option that was not given yields a null pointer, so a tool must test for it before
    // reading the value.
    EXPECT_EQ(r.value("--count"), nullptr);
}

TEST(ToolCommand, TheUsageListsEveryToolInTheOrderRegistered) {
    registerTools();
    testing::internal::CaptureStderr();
    // An unknown option is used only to have the usage printed.
    EXPECT_EQ(runLine({"--bogus"}), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    // The indentation and the line end are part of the search, so each tool's usage must stand on
    // a line of its own.
    const auto paint = err.find("       playhouse --paint COLOUR [--level high|low]\n");
    const auto count = err.find("       playhouse --count --scene NAME\n");
    const auto log = err.find("       any of them with --log FILE");
    // A search that finds nothing returns the largest possible position, which would upset the
    // comparisons of order below, so both tools must be found first.
    ASSERT_NE(paint, std::string::npos) << err;
    ASSERT_NE(count, std::string::npos) << err;
    EXPECT_LT(paint, count);
    EXPECT_LT(count, log);
}

}  // namespace
}  // namespace engine
