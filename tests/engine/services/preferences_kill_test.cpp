// A game killed at any moment while it saves its preferences leaves the file it had, or a
// complete new one: never a torn file that would be set aside and forget everything.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "engine/services/preferences.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using testkit::LogCapture;
using testkit::readText;
using testkit::TempDir;

// A long key makes every other save several kilobytes longer, so a torn write shows.
const std::string kPadding = "padding-" + std::string(4000, 'x');

// The child: saves and saves, one change at a time, until it is killed.
[[noreturn]] void keepSaving(const std::filesystem::path& file) {
    Preferences store(file);
    for (int count = store.getInt("count", 0);;) {
        store.setInt("count", ++count);
        if (count % 2)
            store.setInt(kPadding, count);
        else
            store.deleteKey(kPadding);
    }
}

// What the store writes for these values, byte for byte.
// (No std::optional here: GCC 12 gives a false maybe-uninitialized for it when optimising.)
std::string savedText(const TempDir& scratch, int count, bool padded, int padding) {
    const auto file = scratch / "expected.json";
    std::filesystem::remove(file);
    Preferences store(file);
    store.setInt("count", count);
    if (padded) store.setInt(kPadding, padding);
    return readText(file);
}

TEST(PreferencesKill, AKilledWriterLeavesTheOldOrANewCompleteFile) {
    constexpr int kTrials = 300;
    constexpr auto kTimeLimit = std::chrono::seconds(20);
    TempDir dir, scratch;
    const auto file = dir / "preferences.json";
    const auto temp = dir / "preferences.json.tmp";
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    const auto start = std::chrono::steady_clock::now();
    int trials = 0, insideAWrite = 0, lastCount = 0;
    for (; trials < kTrials && std::chrono::steady_clock::now() - start < kTimeLimit; ++trials) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) keepSaving(file);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
        if (std::filesystem::exists(temp)) ++insideAWrite;  // it died between create and rename

        LogCapture log;
        Preferences reread(file);
        ASSERT_TRUE(log.at(LogLevel::Warning).empty())
            << "trial " << trials << ": " << log.at(LogLevel::Warning).front();
        const int count = reread.getInt("count", 0);
        ASSERT_GE(count, lastCount) << "trial " << trials << ": a saved change was lost";
        lastCount = count;
        if (count == 0) continue;  // killed before its first save: still the old (no) file
        const bool padded = reread.hasKey(kPadding);
        ASSERT_EQ(readText(file), savedText(scratch, count, padded, reread.getInt(kPadding, 0)))
            << "trial " << trials << ": not a complete save";
    }
    std::printf("%d kill trials, %d of them inside a write, last count %d\n", trials, insideAWrite,
                lastCount);
    EXPECT_GE(trials, 50) << "too few trials in the time allowed";
    EXPECT_GT(insideAWrite, 0) << "no kill landed inside a write: the test proved nothing";
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json.bad"));
}

}  // namespace
}  // namespace engine
