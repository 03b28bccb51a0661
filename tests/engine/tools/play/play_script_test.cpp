/*
 * Checks the play script language in both directions: parsePlayScript turns text into commands or
 * one error, and describe turns a command back into text. One table of command forms serves both,
 * so a form added there is tested for parsing and for writing. A second table pins the exact
 * message and line of each error. Small helpers unwrap the parse result and fail the test when it
 * is of the other kind. The last tests load scripts from a temporary directory.
 */
#include "engine/tools/play/play_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>

namespace engine {

// GoogleTest finds this through argument-dependent lookup when a comparison fails, so it must stay
// outside the unnamed namespace below, which that lookup would not search. The counts of names and
// numbers help when two unequal commands are written alike.
void PrintTo(const PlayCommand& command, std::ostream* os) {
    *os << "line " << command.line << " `" << describe(command)
        << "` names:" << command.names.size() << " numbers:" << command.numbers.size();
}

namespace {

using K = PlayKind;

// A script that fails to parse marks the test as failed but does not stop it. The caller then gets
// an empty list, so it must check the size before indexing.
std::vector<PlayCommand> commandsOf(std::string_view script) {
    auto result = parsePlayScript(script);
    if (auto* error = std::get_if<PlayScriptError>(&result)) {
        ADD_FAILURE() << "unexpected error: " << formatError(*error);
        return {};
    }
    return std::get<std::vector<PlayCommand>>(std::move(result));
}

// The one command of a one-line script, without its position so it compares as data.
PlayCommand commandOf(std::string_view line) {
    // Requires exactly one command. After a failure this returns a default command, so the
    // caller's comparison still runs without reading past the list.
    auto commands = commandsOf(line);
    if (commands.size() != 1) {
        ADD_FAILURE() << "expected one command from: " << line;
        return {};
    }
    // The parser fills in the line number and source text, which the expected commands in the
    // table leave unset. Without this reset no comparison with them could succeed.
    commands[0].line = 0;
    commands[0].text.clear();
    return commands[0];
}

// The mirror of commandsOf: here a script that parses is the failure, and the caller gets a
// default error.
PlayScriptError errorOf(std::string_view script) {
    auto result = parsePlayScript(script);
    if (auto* error = std::get_if<PlayScriptError>(&result)) return *error;
    ADD_FAILURE() << "parsed without error: " << script;
    return {};
}

// `line` is both the input for the parser and the output expected from describe, so it must use
// the one spelling describe chooses.
struct FormCase {
    std::string_view line;
    PlayCommand expected;
};

// Written the way describe() writes them, so these also pin the rendering.
const FormCase kForms[] = {
    {R"(scene "Scene4")", {.kind = K::Scene, .names = {"Scene4"}}},
    {"wait 5.5", {.kind = K::Wait, .numbers = {5.5}}},
    {"wait frames 3", {.kind = K::WaitFrames, .numbers = {3}}},
    {"wait 86400", {.kind = K::Wait, .numbers = {86400}}},  // a day, the longest wait
    {R"(click "next1")", {.kind = K::Click, .names = {"next1"}}},
    {R"(click "next1" pointer 2)", {.kind = K::Click, .names = {"next1"}, .pointer = 2}},
    {R"(drag "girl3" to "lift ch")", {.kind = K::DragTo, .names = {"girl3", "lift ch"}}},
    {R"(drag "girl3" by 120 -40)", {.kind = K::DragBy, .names = {"girl3"}, .numbers = {120, -40}}},
    {"press 640 360", {.kind = K::Press, .numbers = {640, 360}}},
    {"press 640 360 pointer 1", {.kind = K::Press, .numbers = {640, 360}, .pointer = 1}},
    {"move 700 380", {.kind = K::Move, .numbers = {700, 380}}},
    {"move 700.5 -3 pointer 3", {.kind = K::Move, .numbers = {700.5, -3}, .pointer = 3}},
    {"release", {.kind = K::Release}},
    {"release pointer 4", {.kind = K::Release, .pointer = 4}},
    {"network off", {.kind = K::Network, .flag = false}},
    {"network on", {.kind = K::Network, .flag = true}},
    {"background", {.kind = K::Background}},
    {"foreground", {.kind = K::Foreground}},
    {"ad close", {.kind = K::AdClose}},
    {"ad reward", {.kind = K::AdReward}},
    {"ad fill off", {.kind = K::AdFill, .flag = false}},
    {"ad fill on", {.kind = K::AdFill, .flag = true}},
    {R"(expect scene "Scene5")", {.kind = K::ExpectScene, .names = {"Scene5"}}},
    {R"(expect active "item" true)", {.kind = K::ExpectActive, .names = {"item"}, .flag = true}},
    {R"(expect active "item" false)", {.kind = K::ExpectActive, .names = {"item"}, .flag = false}},
    {R"(expect parent "girl3" "lift ch")",
     {.kind = K::ExpectParent, .names = {"girl3", "lift ch"}}},
    {R"(expect position "girl3" 0 43 -0.5)",
     {.kind = K::ExpectPosition, .names = {"girl3"}, .numbers = {0, 43, -0.5}}},
    {R"(expect scale "girl3" 0.8)",
     {.kind = K::ExpectScale, .names = {"girl3"}, .numbers = {0.8, 0.8, 0.8}}},
    {R"(expect scale "girl3" 1 2 1)",
     {.kind = K::ExpectScale, .names = {"girl3"}, .numbers = {1, 2, 1}}},
    {R"(expect rotation "UpAndDown" -20)",
     {.kind = K::ExpectRotation, .names = {"UpAndDown"}, .numbers = {-20}}},
    {R"(expect log "girl3")", {.kind = K::ExpectLog, .names = {"girl3"}}},
    {R"(expect not log "girl3 fell")", {.kind = K::ExpectNotLog, .names = {"girl3 fell"}}},
    {R"(expect playing "CLICK" true)",
     {.kind = K::ExpectPlaying, .names = {"CLICK"}, .flag = true}},
    {R"(expect enabled "girl3" "Character" false)",
     {.kind = K::ExpectEnabled, .names = {"girl3", "Character"}, .flag = false}},
    {R"(expect opacity "stain1" 0.5)",
     {.kind = K::ExpectOpacity, .names = {"stain1"}, .numbers = {0.5}}},
    {R"(shot "arrival")", {.kind = K::Shot, .names = {"arrival"}}},
};

// Compares whole commands, so a field filled in by mistake fails as well as a missing one. A
// single scale number is stored for all three axes: expect scale "girl3" 0.8 gives 0.8, 0.8, 0.8.
TEST(PlayScriptParse, EveryCommandFormGivesItsFields) {
    for (const auto& form : kForms) {
        EXPECT_EQ(commandOf(form.line), form.expected) << form.line;
    }
}

// A # inside the quotes belongs to the name, while one after the closing quote starts a comment,
// so "#1 fan" keeps the first and loses the second. Blanks at the end of a name are kept too. Two
// backslashes in a script stand for one in the name.
TEST(PlayScriptParse, NamesKeepBlanksSlashesHashesAndEscapes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(click "Park scene")", "Park scene"},
        {R"(click "stiker2 ")", "stiker2 "},
        {R"(click "CAR/Mask/Stains/stain1")", "CAR/Mask/Stains/stain1"},
        {R"(click "#1 fan" # the first)", "#1 fan"},
        {R"(click "say \"hi\"")", R"(say "hi")"},
        {R"(click "back\\slash")", R"(back\slash)"},
        {R"(click "\\")", R"(\)"},
    };
    for (const auto& [line, name] : cases) {
        const PlayCommand command = commandOf(line);
        // Stops the test before names[0] is read from a list that may be empty.
        ASSERT_EQ(command.names.size(), 1u) << line;
        EXPECT_EQ(command.names[0], name) << line;
    }
}

TEST(PlayScriptParse, NumbersAcceptDecimalFloatForms) {
    EXPECT_EQ(commandOf("wait 1e2").numbers, std::vector<double>{100});
    EXPECT_EQ(commandOf("wait .25").numbers, std::vector<double>{0.25});
    // A frame count must be whole in value, not in spelling: 2e1 is 20 and passes, while 2.5 is
    // refused in the error table.
    EXPECT_EQ(commandOf("wait frames 2e1").numbers, std::vector<double>{20});
    // Negative zero compares equal to 0 as a double, so this does not tell which of the two is
    // stored.
    EXPECT_EQ(commandOf("press 1.5E1 -0").numbers, (std::vector<double>{15, 0}));
}

TEST(PlayScriptParse, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    const auto commands = commandsOf(
        "\xEF\xBB\xBF# arrival at the park\r\n"
        "scene \"Park scene\"   # load it\r\n"
        "\r\n"
        "   \t\n"
        "  wait 1#no blank needed before a comment\n"
        "    # indented comment\n"
        "expect log \"a # is text here\"");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 2);
    // The kept text includes the trailing comment but not the carriage return that ended the line.
    EXPECT_EQ(commands[0].text, "scene \"Park scene\"   # load it");
    EXPECT_EQ(commands[0].names, std::vector<std::string>{"Park scene"});
    EXPECT_EQ(commands[1].line, 5);
    // The two blanks before the command are gone from the kept text, and the number ends where the
    // # begins.
    EXPECT_EQ(commands[1].text, "wait 1#no blank needed before a comment");
    EXPECT_EQ(commands[2].line, 7);
    EXPECT_EQ(commands[2].names, std::vector<std::string>{"a # is text here"});
}

TEST(PlayScriptParse, EmptyScriptHasNoCommands) {
    EXPECT_TRUE(commandsOf("").empty());
    EXPECT_TRUE(commandsOf("# nothing yet\n\n").empty());
}

// Lines count from 1, and `message` is the bare text without the line, which formatError adds.
struct ErrorCase {
    std::string_view script;
    int line;
    std::string_view message;
};

// The limits are tested just past their edge: 86400.5 seconds, and 5184001 frames where a day at
// 60 frames a second is 86400 * 60 = 5184000. A number too large for a double, 1e999, is refused
// as not a number of seconds rather than as over a day. In "press 1 640 360" the first two numbers
// are taken as the position, so the error names the leftover 360. Command words are
// case-sensitive, so "Click" is unknown.
const ErrorCase kErrors[] = {
    // Lexical.
    {"wait 1\nscene \"Scene4", 2, "unterminated string"},
    {R"(click "a\)", 1, "unterminated string"},
    {R"(click "a\n")", 1, R"(unknown escape \n in a string (use \" or \\))"},
    // Unknown commands.
    {"wait 1\n# c\n\nclik \"next1\"", 4,
     "unknown command \"clik\" (commands: scene, wait, click, drag, press, move, release, "
     "network, background, foreground, ad, expect, shot)"},
    {"Click \"next1\"", 1,
     "unknown command \"Click\" (commands: scene, wait, click, drag, "
     "press, move, release, network, background, foreground, ad, expect, "
     "shot)"},
    {"\"girl3\" click", 1,
     "expected a command, found the string \"girl3\" (commands: scene, "
     "wait, click, drag, press, move, release, network, background, "
     "foreground, ad, expect, shot)"},
    // Missing or misspelt command words.
    {"ad skip", 1, R"(ad: expected close, reward or fill, found "skip")"},
    {"expect colour \"a\"", 1,
     "expect: expected scene, active, parent, position, scale, rotation, log, not log, playing, "
     "enabled or opacity, found \"colour\""},
    {"expect", 1,
     "expect: expected scene, active, parent, position, scale, rotation, log, not log, playing, "
     "enabled or opacity, found nothing"},
    {R"(expect not "x")", 1, R"(expect not: expected log, found the string "x")"},
    {R"(drag "a" onto "b")", 1, R"(drag: expected to or by, found "onto")"},
    // Names.
    {"click next1", 1, R"(click: expected the name in double quotes, found "next1")"},
    {R"(click "")", 1, "click: expected the name in double quotes, found an empty string"},
    {"scene", 1, "scene: expected the scene in double quotes, found nothing"},
    {R"(expect enabled "girl3" Character false)", 1,
     R"(expect enabled: expected the component in double quotes, found "Character")"},
    {R"(drag "a" to)", 1, "drag: expected the target in double quotes, found nothing"},
    // Numbers.
    {"wait 1\nwait 2\n\nwait -1", 4, R"(wait: expected a positive number of seconds, found "-1")"},
    {"wait 0", 1, R"(wait: expected a positive number of seconds, found "0")"},
    {"wait 5.5s", 1, R"(wait: expected a positive number of seconds, found "5.5s")"},
    {"wait inf", 1, R"(wait: expected a positive number of seconds, found "inf")"},
    {"wait 1e999", 1, R"(wait: expected a positive number of seconds, found "1e999")"},
    {R"(wait "5")", 1, R"(wait: expected a positive number of seconds, found the string "5")"},
    {"wait", 1, "wait: expected a positive number of seconds, found nothing"},
    {"wait frames 2.5", 1,
     R"(wait frames: expected a positive whole number of frames, found "2.5")"},
    {"wait frames 0", 1, R"(wait frames: expected a positive whole number of frames, found "0")"},
    {"wait frames", 1, "wait frames: expected a positive whole number of frames, found nothing"},
    {"wait 1\nwait 1e9", 2, R"(wait: expected at most a day (86400 seconds), found "1e9")"},
    {"wait 86400.5", 1, R"(wait: expected at most a day (86400 seconds), found "86400.5")"},
    {"wait frames 5184001", 1,
     R"(wait frames: expected at most a day (5184000 frames), found "5184001")"},
    {R"(expect position "girl3" 0 43)", 1,
     "expect position: expected 3 numbers after the name, found 2"},
    {R"(expect position "girl3")", 1,
     "expect position: expected 3 numbers after the name, found nothing"},
    {R"(expect position "girl3" 0 x 0)", 1, R"(expect position: expected a number, found "x")"},
    {R"(expect position "girl3" 1 2 3 4)", 1,
     R"(expect position: expected the end of the line, found "4")"},
    {R"(expect scale "girl3" 1 2)", 1,
     "expect scale: expected 1 or 3 numbers after the name, found 2"},
    {R"(expect rotation "a" left)", 1,
     R"(expect rotation: expected a number of degrees, found "left")"},
    {R"(expect opacity "a" 1.5)", 1,
     R"(expect opacity: expected an opacity from 0 to 1, found "1.5")"},
    {R"(drag "a" by 5)", 1, "drag: expected 2 numbers after by, found 1"},
    {"press 640", 1, "press: expected 2 numbers after press, found 1"},
    // Flags.
    {R"(expect active "item" yes)", 1, R"(expect active: expected true or false, found "yes")"},
    {R"(expect playing "CLICK")", 1, "expect playing: expected true or false, found nothing"},
    {"network maybe", 1, R"(network: expected on or off, found "maybe")"},
    {"ad fill", 1, "ad fill: expected on or off, found nothing"},
    // Pointers and leftovers.
    {R"(click "a" pointer -1)", 1, R"(click: expected a pointer number (0 or more), found "-1")"},
    {R"(click "a" pointer 1.5)", 1, R"(click: expected a pointer number (0 or more), found "1.5")"},
    {"release pointer", 1, "release: expected a pointer number (0 or more), found nothing"},
    {R"(click "a" 2)", 1, R"(click: expected pointer N or the end of the line, found "2")"},
    {"press 1 640 360", 1, R"(press: expected pointer N or the end of the line, found "360")"},
    {"background now", 1, R"(background: expected the end of the line, found "now")"},
    {R"(shot "a" "b")", 1, R"(shot: expected the end of the line, found the string "b")"},
    {"ad close\r\nad rewarded\r\n", 2, R"(ad: expected close, reward or fill, found "rewarded")"},
    // The first error stops parsing.
    {"wait x\nclik", 1, R"(wait: expected a positive number of seconds, found "x")"},
};

TEST(PlayScriptParse, ErrorsNameTheLineAndWhatWasExpected) {
    // Messages are compared in full, so adding a command or an expect form means changing the
    // lists quoted in the table.
    for (const auto& c : kErrors) {
        const PlayScriptError error = errorOf(c.script);
        EXPECT_EQ(error.line, c.line) << c.script;
        EXPECT_EQ(error.message, c.message) << c.script;
    }
}

TEST(PlayScriptParse, FormattedErrorsLeadWithTheLine) {
    EXPECT_EQ(formatError(errorOf("wait 1\n\nwait -1")),
              R"(line 3: wait: expected a positive number of seconds, found "-1")");
    EXPECT_EQ(formatError({0, "cannot read play script \"x.play\""}),
              "cannot read play script \"x.play\"");
}

// The reverse of the parse test over the same table. The expected commands carry no source text,
// so describe has to build the line from the fields alone.
TEST(PlayScriptDescribe, WritesEachFormAsTheLanguage) {
    for (const auto& form : kForms) {
        EXPECT_EQ(describe(form.expected), form.line);
    }
}

TEST(PlayScriptDescribe, RoundTripsThroughParse) {
    // Picked to catch loss on the way out. Written with six digits, 86399.999999999 would come
    // back as 86400 and differ. A scale of 2 2 2.5 must not shrink to the one-number form, which
    // would make all three equal. The escaped name would end early or turn into a comment if its
    // quotes and backslashes were not escaped again.
    const std::string_view lines[] = {
        R"(click "say \"hi\" \\ # not a comment" pointer 0)",
        R"(click "stiker2 ")",
        R"(expect scale "a" 2 2 2.5)",
        R"(expect scale "a" 1 1 1)",
        "wait 0.1",
        "wait 1e-7",
        "wait 86399.999999999",
        "press 1e20 -0.333333333333333",
        "wait frames 5184000",
    };
    for (const auto line : lines) {
        const PlayCommand command = commandOf(line);
        const std::string written = describe(command);
        // Compares commands, not text, because a line may have more than one spelling: scale 1 1 1
        // and scale 1 give the same fields.
        EXPECT_EQ(commandOf(written), command) << line << " was written as " << written;
    }
}

// Gives each test its own directory on disk, made before it runs and removed with its contents
// afterwards.
class PlayScriptFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test runs that overlap in time from sharing a directory, since
        // TearDown removes all of it.
        dir_ = std::filesystem::temp_directory_path() /
               ("play_script_test_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(PlayScriptFile, LoadsAScriptFromDisk) {
    const auto path = dir_ / "arrival.play";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the script is loaded. A named stream still open here could leave the file empty when it is
    // read.
    std::ofstream(path) << "scene \"Scene4\"\nwait frames 3\n";
    const auto result = loadPlayScript(path);
    // Must come before std::get, which throws when the result holds the error instead.
    ASSERT_TRUE(std::holds_alternative<std::vector<PlayCommand>>(result));
    const auto& commands = std::get<std::vector<PlayCommand>>(result);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].kind, PlayKind::WaitFrames);
    // Line numbers count within the file just as in a script given as text.
    EXPECT_EQ(commands[1].line, 2);
}

TEST_F(PlayScriptFile, UnreadablePathsAreErrorsNamingThePath) {
    // The second path is the directory itself: it exists, so a test for existence alone would not
    // refuse it. Both must give the same message.
    for (const auto& path : {dir_ / "missing.play", dir_}) {
        const auto result = loadPlayScript(path);
        ASSERT_TRUE(std::holds_alternative<PlayScriptError>(result)) << path;
        const auto& error = std::get<PlayScriptError>(result);
        // No line of a script is at fault, so the line is 0 and formatError prints the message
        // alone.
        EXPECT_EQ(error.line, 0);
        EXPECT_EQ(error.message, "cannot read play script \"" + path.string() + "\"");
    }
}

}  // namespace
}  // namespace engine
