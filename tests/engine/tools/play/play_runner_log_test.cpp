// A long run's log: the host keeps only its tail, while a play script's `expect log` still
// finds every line since the last one it found, however much was written in between.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/game_host.h"
#include "engine/tools/play/play_runner.h"
#include "engine/tools/play/play_script.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// A chatty part: many lines a frame, and the frame's own line at the frames asked for.
class Chatter : public System {
public:
    Chatter(int linesPerFrame, std::vector<std::pair<int, std::string>> marks)
        : linesPerFrame_(linesPerFrame), marks_(std::move(marks)) {}
    void advance(double) override {
        ++frame_;
        for (int i = 0; i < linesPerFrame_; ++i)
            logInfo("frame " + std::to_string(frame_) + " line " + std::to_string(i));
        for (const auto& [frame, line] : marks_)
            if (frame == frame_) logInfo(line);
    }

private:
    int linesPerFrame_;
    std::vector<std::pair<int, std::string>> marks_;
    int frame_ = 0;
};

class PlayRunnerLogTest : public ::testing::Test {
protected:
    PlayRunnerLogTest() { std::filesystem::create_directories(dir / "content/scenes"); }

    std::unique_ptr<GameHost> startHost() const {
        HostOptions options{.contentRoot = (dir / "content").string(),
                            .dataDir = dir.path().string()};
        options.settings = false;
        return std::make_unique<GameHost>(options);
    }
    static PlayOutcome play(GameHost& host, const std::string& script) {
        auto parsed = parsePlayScript(script);
        if (auto* error = std::get_if<PlayScriptError>(&parsed)) return {2, formatError(*error)};
        return PlayRunner(host, {}).run(std::get<std::vector<PlayCommand>>(parsed));
    }

    testkit::TempDir dir;
};

TEST_F(PlayRunnerLogTest, TheHostKeepsTheLatestLinesOfALongRun) {
    auto host = startHost();
    constexpr int kLines = 100000;
    for (int i = 1; i <= kLines; ++i) logInfo("line " + std::to_string(i));
    const auto lines = host->log().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 10000u);
    EXPECT_EQ(lines.front().text, "line " + std::to_string(kLines - lines.size() + 1));
    EXPECT_EQ(lines.back().text, "line " + std::to_string(kLines));
}

// A second of 1000 lines a frame, far more than the host keeps, with "ding" at frames 2
// and 3 and "dong" at frame 50.
TEST_F(PlayRunnerLogTest, ExpectLogFindsEveryLineSinceTheLastFound) {
    struct Case {
        std::string script;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"wait 1\nexpect log \"ding\"\nexpect log \"ding\"\nexpect log \"dong\"\n", 0, ""},
        {"wait 1\nexpect not log \"dang\"\nexpect log \"dong\"\nexpect not log \"ding\"\n", 0, ""},
        {"wait 1\nexpect log \"ding\"\nexpect log \"ding\"\nexpect log \"ding\"\n", 1,
         "line 4: expect log \"ding\": no such log line since the last expect log"},
        {"wait 1\nexpect not log \"ding\"\n", 1,
         "line 2: expect not log \"ding\": the line was logged"},
        {"wait 1\nexpect log \"dong\"\nexpect log \"ding\"\n", 1,
         "line 3: expect log \"ding\": no such log line since the last expect log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto host = startHost();
        host->adopt(std::make_shared<Chatter>(1000, std::vector<std::pair<int, std::string>>{
                                                        {2, "ding"}, {3, "ding"}, {50, "dong"}}));
        const PlayOutcome outcome = play(*host, c.script);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// Lines written before the script starts are not the script's to find.
TEST_F(PlayRunnerLogTest, ExpectLogSeesOnlyTheScriptsOwnRun) {
    auto host = startHost();
    logInfo("ding");
    EXPECT_EQ(play(*host, "expect log \"ding\"\n").exitCode, 1);
}

}  // namespace
}  // namespace engine
