/*
 * Exercises the integer preference store against real files in a temporary folder. Most tests
 * prepare a file, construct a store on it, change something, then construct a second store on the
 * same path to see what truly reached the disk. The fixture's log capture shows whether loading or
 * saving complained. Malformed files are run from a table, and the last part checks how the data
 * folder is chosen from environment variables.
 */
#include "engine/services/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testkit::LogCapture;
using testkit::readText;
using testkit::TempDir;
using testkit::writeText;

class PreferencesTest : public ::testing::Test {
protected:
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so sorting lets tests compare the names with
        // ElementsAre.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    std::filesystem::path file = dir / "preferences.json";
    LogCapture log;
};

TEST_F(PreferencesTest, ValuesSurviveIntoTheNextStore) {
    {
        // The inner scope destroys this store before the next one reads the file. The keys cover
        // both ends of the int range, a name with quotes and non-ASCII text that needs correct
        // encoding, an overwritten value and a deleted one.
        Preferences prefs(file);
        EXPECT_TRUE(prefs.setInt("volume", 7));
        EXPECT_TRUE(prefs.setInt("lowest", INT_MIN));
        EXPECT_TRUE(prefs.setInt("highest", INT_MAX));
        EXPECT_TRUE(prefs.setInt("sticker \"star\" ✨", 1));
        EXPECT_TRUE(prefs.setInt("gone", 3));
        EXPECT_TRUE(prefs.setInt("volume", 4));
        EXPECT_TRUE(prefs.deleteKey("gone"));
    }
    Preferences again(file);
    EXPECT_EQ(again.getInt("volume", 0), 4);
    EXPECT_EQ(again.getInt("lowest", 0), INT_MIN);
    EXPECT_EQ(again.getInt("highest", 0), INT_MAX);
    EXPECT_EQ(again.getInt("sticker \"star\" ✨", 0), 1);
    EXPECT_FALSE(again.hasKey("gone"));
    // A negative default, so the result can only be the fallback and not the deleted 3 or a zero.
    EXPECT_EQ(again.getInt("gone", -5), -5);
    EXPECT_THAT(log.at(LogLevel::Warning), IsEmpty());
    EXPECT_THAT(log.at(LogLevel::Error), IsEmpty());
}

TEST_F(PreferencesTest, MissingFileIsAnEmptyStoreAndNothingIsWrittenUntilAChange) {
    Preferences prefs(file);
    EXPECT_FALSE(prefs.hasKey("volume"));
    EXPECT_EQ(prefs.getInt("volume", 9), 9);
    // Neither constructing the store nor reading from it may create the file.
    EXPECT_THAT(filesInFolder(), IsEmpty());
    EXPECT_THAT(log.at(LogLevel::Warning), IsEmpty());
}

TEST_F(PreferencesTest, WritesLeaveOnlyTheCompleteFileEvenOverStaleTempGarbage) {
    writeText(file, R"({"volume": 3})");
    writeText(dir / "preferences.json.tmp", "{\"half wri");  // left by an earlier crash

    Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("volume", 0), 3);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(prefs.setInt("level" + std::to_string(i), i));

    // The stale temp file is gone as well: saving reused its name and left only the finished file
    // behind.
    EXPECT_THAT(filesInFolder(), ElementsAre("preferences.json"));
    Preferences again(file);
    EXPECT_EQ(again.getInt("volume", 0), 3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(again.getInt("level" + std::to_string(i), -1), i);
    EXPECT_THAT(log.at(LogLevel::Warning), IsEmpty());
}

TEST_F(PreferencesTest, FailedWriteKeepsTheOldFileAndRetriesOnTheNextChange) {
    writeText(file, R"({"volume": 3})");
    Preferences prefs(file);
    const auto blocker = dir / "preferences.json.tmp";
    // A directory already holding the temp file's name makes every save fail, without depending on
    // file permissions, which would not stop a test run as root.
    std::filesystem::create_directory(blocker);  // the temp file cannot be created

    // False reports that the save failed, not that the value was refused: the store keeps 8 in
    // memory while the file still says 3.
    EXPECT_FALSE(prefs.setInt("volume", 8));
    EXPECT_EQ(prefs.getInt("volume", 0), 8);  // still holds for this run
    EXPECT_EQ(readText(file), R"({"volume": 3})");
    ASSERT_EQ(log.at(LogLevel::Error).size(), 1u);
    EXPECT_THAT(log.at(LogLevel::Error)[0], HasSubstr(file.string()));

    std::filesystem::remove(blocker);
    // A store that skipped unchanged values by looking only at memory would leave 3 on disk here.
    EXPECT_TRUE(prefs.setInt("volume", 8));  // same value, but the file is behind
    EXPECT_EQ(Preferences(file).getInt("volume", 0), 8);
}

// One broken file: the text to write and a piece of the warning it must cause. The name becomes
// part of the test's name, so it may hold only letters and digits.
struct Malformed {
    const char* name;
    const char* content;
    const char* fault;
};

class MalformedPreferencesTest : public PreferencesTest,
                                 public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedPreferencesTest, IsSetAsideWithOneWarningAndTheStoreStartsEmpty) {
    writeText(file, GetParam().content);

    Preferences prefs(file);

    EXPECT_FALSE(prefs.hasKey("volume"));
    const auto warnings = log.at(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(file.string()));
    EXPECT_THAT(warnings[0], HasSubstr(GetParam().fault));
    // The broken file is moved and not copied, so its old name is free for the next save, and its
    // content is kept byte for byte.
    EXPECT_THAT(filesInFolder(), ElementsAre("preferences.json.bad"));
    EXPECT_EQ(readText(dir / "preferences.json.bad"), GetParam().content);

    EXPECT_TRUE(prefs.setInt("volume", 2));
    EXPECT_EQ(Preferences(file).getInt("volume", 0), 2);
    // Still the one warning from the first load: the file written since then loads without
    // complaint.
    EXPECT_EQ(log.at(LogLevel::Warning).size(), 1u);
}

// Far deeper than the 128 levels allowed, so a parser that recursed without a limit could run out
// of stack. The string lives as long as the program, which keeps the c_str() pointer in the table
// valid.
const std::string kDeepList = std::string(100000, '[') + std::string(100000, ']');

// The range rows sit one step outside 32 bits: 2147483648 is INT_MAX + 1 and -2147483649 is
// INT_MIN - 1. The twenty-digit number exceeds even 64 bits, so it is no longer reported as an
// integer out of range. TooDeep fails at column 129, the first bracket past level 128.
// OneBadAmongGood shows that a single bad value condemns the whole file.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedPreferencesTest,
    ::testing::Values(
        Malformed{"Empty", "", "not valid JSON"},
        Malformed{"Truncated", R"({"volume": 3)", "not valid JSON"},
        Malformed{"Comment", "// volume\n{\"volume\": 3}", "not valid JSON"},
        Malformed{"List", "[1, 2]", "expected an object of key -> integer, found a list"},
        Malformed{"Number", "7", "expected an object of key -> integer, found 7"},
        Malformed{"Text", R"({"volume": "loud"})",
                  R"("volume": expected an integer, found "loud")"},
        Malformed{"Fraction", R"({"volume": 2.5})", R"("volume": expected an integer, found 2.5)"},
        Malformed{"Bool", R"({"volume": true})", R"("volume": expected an integer, found true)"},
        Malformed{"Null", R"({"volume": null})", R"("volume": expected an integer, found null)"},
        Malformed{"Nested", R"({"volume": {"music": 3}})",
                  R"("volume": expected an integer, found an object)"},
        Malformed{"OneBadAmongGood", R"({"a": 1, "volume": "x", "z": 2})",
                  R"("volume": expected an integer, found "x")"},
        Malformed{"AboveInt32", R"({"volume": 2147483648})",
                  R"("volume": 2147483648 is outside the 32-bit integer range)"},
        Malformed{"BelowInt32", R"({"volume": -2147483649})",
                  R"("volume": -2147483649 is outside the 32-bit integer range)"},
        Malformed{"BeyondInt64", R"({"volume": 99999999999999999999})",
                  R"("volume": expected an integer)"},
        Malformed{"BeyondDouble", R"({"volume": 1e400})",
                  "not valid JSON (number overflow parsing '1e400')"},
        Malformed{"TooDeep", kDeepList.c_str(),
                  "not valid JSON (nested more than 128 levels deep (line 1, column 129))"}),
    [](const auto& test) { return test.param.name; });

TEST_F(PreferencesTest, UnreadableFileIsSetAside) {
    std::filesystem::create_directory(file);  // opens, but reading fails

    Preferences prefs(file);

    const auto warnings = log.at(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(file.string()));
    EXPECT_THAT(warnings[0], HasSubstr("cannot read the file"));
    // Setting aside works by renaming, so it moves a directory as readily as a file and leaves the
    // path free for the save below.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "preferences.json.bad"));
    EXPECT_TRUE(prefs.setInt("volume", 2));
}

// With .bad and .bad-1 both taken, the third file must become .bad-2, and the warning has to give
// that name so the user can find it.
TEST_F(PreferencesTest, SettingAsideNeverOverwritesAnEarlierBadFile) {
    writeText(dir / "preferences.json.bad", "first");
    writeText(dir / "preferences.json.bad-1", "second");
    writeText(file, "third");

    Preferences prefs(file);

    EXPECT_THAT(filesInFolder(), ElementsAre("preferences.json.bad", "preferences.json.bad-1",
                                             "preferences.json.bad-2"));
    EXPECT_EQ(readText(dir / "preferences.json.bad"), "first");
    EXPECT_EQ(readText(dir / "preferences.json.bad-1"), "second");
    EXPECT_EQ(readText(dir / "preferences.json.bad-2"), "third");
    ASSERT_EQ(log.at(LogLevel::Warning).size(), 1u);
    EXPECT_THAT(log.at(LogLevel::Warning)[0], HasSubstr("preferences.json.bad-2"));
}

// Saves and restores the variables userDataDir reads.
class UserDataDirTest : public ::testing::Test {
protected:
    // The destructor matches saved_ to these names by index, so both keep the same order.
    static constexpr const char* kVariables[] = {"PLAYHOUSE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    UserDataDirTest() {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copies the value before unsetenv can invalidate the pointer. An empty optional
            // records that the variable was not set, and each test then starts with all three
            // unset.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~UserDataDirTest() override {
        for (std::size_t i = 0; i < saved_.size(); ++i)
            if (saved_[i])
                ::setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kVariables[i]);
    }

    TempDir dir;

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(UserDataDirTest, FirstGivenVariableWinsAndTheFolderIsCreated) {
    struct Case {
        // In the three inputs, nullptr leaves the variable unset and "" sets it to an empty
        // string; other values name a folder below the temporary one.
        const char* own;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The program's own variable is used exactly as given, while the other two get a subfolder
    // appended: playhouse below XDG_DATA_HOME, .local/share/playhouse below HOME.
    const Case cases[] = {
        {"own", "xdg", "home", "own"},
        {nullptr, "xdg", "home", "xdg/playhouse"},
        {"", "xdg", "home", "xdg/playhouse"},  // empty counts as unset
        {nullptr, nullptr, "home", "home/.local/share/playhouse"},
        {nullptr, "", "home", "home/.local/share/playhouse"},
    };
    for (const Case& c : cases) {
        const auto set = [&](const char* name, const char* value) {
            // Non-empty values are placed below dir, so the folders userDataDir creates never land
            // in the real home.
            if (!value)
                ::unsetenv(name);
            else
                ::setenv(name, *value ? (dir / value).c_str() : "", 1);
        };
        set("PLAYHOUSE_DATA_DIR", c.own);
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);

        const auto chosen = Preferences::userDataDir();

        EXPECT_EQ(chosen, dir / c.expected) << "expected " << c.expected;
        EXPECT_TRUE(std::filesystem::is_directory(chosen)) << c.expected;
        // Clears the folders after each row, so the directory check in the next row proves that
        // this call created its folder.
        for (const char* top : {"own", "xdg", "home"}) std::filesystem::remove_all(dir / top);
    }
}

}  // namespace
}  // namespace engine
