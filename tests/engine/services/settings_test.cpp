/*
 * Checks that Settings::load turns a JSON file into settings plus separate lists of errors and
 * warnings. Each fixture test writes its text to one temporary file through loadText, loads it,
 * and compares messages that start with that file's path. A bad value costs just its own key,
 * which falls back to the default, while a file that cannot be read or parsed gives all defaults
 * and one error. An unknown key is a mere warning. The shipped settings file is loaded as well
 * when the build defines the source directory.
 */
#include "engine/services/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using testkit::TempDir;
using testkit::writeText;

class SettingsTest : public ::testing::Test {
protected:
    // Writes and loads the same path each time, so a test can call this repeatedly, as the window
    // mode loop does; each load sees just the latest text.
    SettingsLoad loadText(std::string_view text) {
        writeText(file, text);
        return Settings::load(file);
    }

    // The message prefix for this test's file.
    std::string at(std::string_view rest) const { return file.string() + ": " + std::string(rest); }

    TempDir dir;
    // Built from `dir`, so it must stay declared after it: members are initialized in declaration
    // order.
    std::filesystem::path file = dir / "settings.json";
};

// The values are spelled out rather than read from a default Settings, so changing a default fails
// here until this list is changed too. The large banner shares the plain banner's value.
void expectDefaults(const Settings& s) {
    EXPECT_EQ(s.appStoreLink, "https://store.example.com/apps/details?id=com.playhouse.game");
    EXPECT_EQ(s.developerStoreLink, "https://store.example.com/apps/developer?id=Playhouse+Studio");
    EXPECT_EQ(s.bannerId, "sample/banner");
    EXPECT_EQ(s.interstitialId, "sample/interstitial");
    EXPECT_EQ(s.rewardedId, "sample/rewarded");
    EXPECT_EQ(s.appOpenId, "sample/app-open");
    EXPECT_EQ(s.largeBannerId, "sample/banner");
    EXPECT_EQ(s.windowMode, WindowMode::Auto);
    EXPECT_FALSE(s.familyProfile);
}

TEST_F(SettingsTest, MissingKeysTakeTheDefaults) {
    const SettingsLoad loaded = loadText("{}");
    expectDefaults(loaded.settings);
    EXPECT_THAT(loaded.errors, IsEmpty());
    EXPECT_THAT(loaded.warnings, IsEmpty());
}

TEST_F(SettingsTest, ReadsEveryKeyAndAllowsComments) {
    const SettingsLoad loaded = loadText(R"(// shipped settings
{
    "appStoreLink": "https://a.example/app", // trailing comment
    "developerStoreLink": "https://a.example/dev",
    /* ad units
       for the release */
    "bannerId": "unit/b", "interstitialId": "unit/i", "rewardedId": "unit/r",
    "appOpenId": "unit/o", "largeBannerId": "unit/lb",
    "windowMode": "windowed",
    "familyProfile": true
})");
    EXPECT_THAT(loaded.errors, IsEmpty());
    EXPECT_THAT(loaded.warnings, IsEmpty());
    const Settings& s = loaded.settings;
    EXPECT_EQ(s.appStoreLink, "https://a.example/app");
    EXPECT_EQ(s.developerStoreLink, "https://a.example/dev");
    EXPECT_EQ(s.bannerId, "unit/b");
    EXPECT_EQ(s.interstitialId, "unit/i");
    EXPECT_EQ(s.rewardedId, "unit/r");
    EXPECT_EQ(s.appOpenId, "unit/o");
    EXPECT_EQ(s.largeBannerId, "unit/lb");
    EXPECT_EQ(s.windowMode, WindowMode::Windowed);
    EXPECT_TRUE(s.familyProfile);
}

TEST_F(SettingsTest, EachWindowModeIsRead) {
    for (WindowMode mode : {WindowMode::Auto, WindowMode::FullScreen, WindowMode::Windowed}) {
        const std::string name(windowModeName(mode));
        // The raw strings end and begin with the JSON quotes around the name, so the pieces join
        // into {"windowMode": "auto"} for Auto. Taking the name from windowModeName ties its
        // spelling to the one the loader accepts.
        const SettingsLoad loaded = loadText(R"({"windowMode": ")" + name + R"("})");
        EXPECT_EQ(loaded.settings.windowMode, mode) << name;
        EXPECT_THAT(loaded.errors, IsEmpty()) << name;
    }
}

TEST_F(SettingsTest, UnknownKeyIsAWarningAndTheRestStillLoads) {
    // The two keys differ in the case of one letter. The first must not be taken for the second,
    // so "unit/x" reaches no setting.
    const SettingsLoad loaded = loadText(R"({"bannerID": "unit/x", "bannerId": "unit/b"})");
    EXPECT_THAT(loaded.errors, IsEmpty());
    EXPECT_THAT(loaded.warnings, ElementsAre(at(R"(unknown key "bannerID" (ignored))")));
    EXPECT_EQ(loaded.settings.bannerId, "unit/b");
}

struct BadValue {
    const char* name;
    const char* key;
    const char* value;  // as JSON
    const char* message;
};

class BadSettingsValueTest : public SettingsTest, public ::testing::WithParamInterface<BadValue> {};

// The bad key keeps its default; a good key beside it still loads.
TEST_P(BadSettingsValueTest, GivesOneExactErrorAndKeepsTheDefault) {
    const BadValue& bad = GetParam();
    // The good key must differ from the bad one, or the object would hold the same key twice. For
    // the "NullAdUnit" case, whose bad key is rewardedId, appOpenId takes its place.
    const std::string good = std::string(bad.key) == "rewardedId" ? "appOpenId" : "rewardedId";
    const SettingsLoad loaded = loadText(std::string("{\"") + bad.key + "\": " + bad.value +
                                         ", \"" + good + "\": \"unit/good\"}");

    EXPECT_THAT(loaded.errors, ElementsAre(at(bad.message)));
    EXPECT_THAT(loaded.warnings, IsEmpty());
    // Starts from the defaults and changes the good key alone. Comparing whole objects also
    // catches a bad value that leaks into some other setting.
    Settings expected;
    (good == "rewardedId" ? expected.rewardedId : expected.appOpenId) = "unit/good";
    EXPECT_TRUE(loaded.settings == expected);
}

// The messages show how a found value is worded: strings keep their quotes, numbers and null
// appear as written, and lists and objects are named by kind. The last argument names each test
// after its case, so names must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, BadSettingsValueTest,
    ::testing::Values(
        BadValue{"UnknownWindowMode", "windowMode", R"("big")",
                 R"(windowMode: expected one of "auto", "fullscreen", "windowed", found "big")"},
        BadValue{
            "WindowModeCase", "windowMode", R"("Fullscreen")",
            R"(windowMode: expected one of "auto", "fullscreen", "windowed", found "Fullscreen")"},
        BadValue{"WindowModeNumber", "windowMode", "1",
                 R"(windowMode: expected one of "auto", "fullscreen", "windowed", found 1)"},
        BadValue{"FamilyProfileText", "familyProfile", R"("yes")",
                 R"(familyProfile: expected true or false, found "yes")"},
        BadValue{"FamilyProfileNumber", "familyProfile", "1",
                 "familyProfile: expected true or false, found 1"},
        BadValue{"StoreLinkNumber", "appStoreLink", "42",
                 "appStoreLink: expected an https:// link, found 42"},
        BadValue{
            "StoreLinkPlainHttp", "developerStoreLink", R"("http://store.example.com")",
            R"(developerStoreLink: expected an https:// link, found "http://store.example.com")"},
        BadValue{"StoreLinkScript", "appStoreLink", R"x("javascript:alert(1)")x",
                 R"x(appStoreLink: expected an https:// link, found "javascript:alert(1)")x"},
        BadValue{"EmptyAdUnit", "bannerId", R"("")",
                 R"(bannerId: expected a non-empty string, found "")"},
        BadValue{"NullAdUnit", "rewardedId", "null",
                 "rewardedId: expected a non-empty string, found null"},
        BadValue{"ListAdUnit", "interstitialId", R"(["a"])",
                 "interstitialId: expected a non-empty string, found a list"},
        BadValue{"ObjectAdUnit", "largeBannerId", "{}",
                 "largeBannerId: expected a non-empty string, found an object"}),
    [](const auto& test) { return test.param.name; });

TEST_F(SettingsTest, EveryBadKeyIsReportedNotJustTheFirst) {
    const SettingsLoad loaded = loadText(R"({"windowMode": "big", "familyProfile": "no"})");
    // Both keys are bad in the same load, so a loader that stopped at the first would give 1 here.
    EXPECT_EQ(loaded.errors.size(), 2u);
}

TEST_F(SettingsTest, FileThatCannotBeUsedGivesDefaultsAndOneError) {
    struct Case {
        const char* content;  // nullptr: no file at all
        std::string message;
    };
    // The text before the brackets is 15 characters, so column 143 is the 128th bracket. With the
    // outer object as level 1, that bracket opens level 129, one past the limit. The string must
    // outlive `cases`, which keeps a pointer into it.
    const std::string deep = "{\"windowMode\": " + std::string(100000, '[');
    const Case cases[] = {
        {nullptr, at("cannot open the file: No such file or directory")},
        {"{\"familyProfile\": true, \"x\": 1e400}",
         at("not valid JSON: number overflow parsing '1e400'")},
        {deep.c_str(), at("not valid JSON: nested more than 128 levels deep (line 1, column 143)")},
        {"[\"windowMode\", \"auto\"]", at("expected an object at the top level, found a list")},
        {"\"auto\"", at(R"(expected an object at the top level, found "auto")")},
    };
    for (const Case& c : cases) {
        // Removes the file left by the previous case, so that the nullptr case really finds none.
        std::filesystem::remove(file);
        if (c.content) writeText(file, c.content);
        const SettingsLoad loaded = Settings::load(file);
        EXPECT_THAT(loaded.errors, ElementsAre(c.message));
        expectDefaults(loaded.settings);
    }
}

TEST_F(SettingsTest, BrokenJsonNamesTheFileAndTheLine) {
    const SettingsLoad loaded =
        loadText("{\n  \"windowMode\": \"auto\",\n  \"familyProfile\" true\n}");
    // Stops the test when the count is wrong, since the checks below index the list.
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_THAT(loaded.errors[0], StartsWith(at("not valid JSON: ")));
    EXPECT_THAT(loaded.errors[0], HasSubstr("line 3"));
    expectDefaults(loaded.settings);
}

#ifdef PLAYHOUSE_SOURCE_DIR
TEST(ShippedSettingsTest, LoadsWithoutErrorsOrWarnings) {
    const SettingsLoad loaded =
        Settings::load(std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "content" / "settings.json");
    EXPECT_THAT(loaded.errors, IsEmpty());
    EXPECT_THAT(loaded.warnings, IsEmpty());
    // The shipped file must agree with the built-in defaults, so a value changed there has to be
    // changed in expectDefaults too.
    expectDefaults(loaded.settings);
}
#endif

}  // namespace
}  // namespace engine
