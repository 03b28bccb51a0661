#pragma once
// The game's shipped settings from content/settings.json: store pages, ad units,
// how the window uses the screen, and whether the game is set up for the family
// programme. Missing keys take the defaults below.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/window_mode.h"

namespace engine {

struct SettingsLoad;

struct Settings {
    std::string appStoreLink = "https://store.example.com/apps/details?id=com.playhouse.game";
    std::string developerStoreLink = "https://store.example.com/apps/developer?id=Playhouse+Studio";

    // The ad network's sample units: safe to show during development.
    std::string bannerId = "sample/banner";
    std::string interstitialId = "sample/interstitial";
    std::string rewardedId = "sample/rewarded";
    std::string appOpenId = "sample/app-open";
    std::string largeBannerId = "sample/banner";

    WindowMode windowMode = WindowMode::Auto;
    bool familyProfile = false;

    // Never throws. A key with a bad value keeps its default and adds an error; a
    // file that cannot be read or parsed gives all defaults and one error. The
    // caller decides what errors mean (`playhouse --check` fails on them).
    static SettingsLoad load(const std::filesystem::path& path);

    friend bool operator==(const Settings&, const Settings&) = default;
};

struct SettingsLoad {
    Settings settings;
    std::vector<std::string> errors;    // "<file>: <key>: expected ..., found ..."
    std::vector<std::string> warnings;  // unknown keys
};

}  // namespace engine
