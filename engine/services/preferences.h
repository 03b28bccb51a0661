#pragma once
// The player's saved integers (volume, last scene, stickers found...), kept by
// key in one JSON file in the user's data folder. Every change is written
// through at once, so quitting or a crash never loses more than the change in flight.
// Used from the main thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    // $PLAYHOUSE_DATA_DIR, else $XDG_DATA_HOME/playhouse, else
    // $HOME/.local/share/playhouse; created if missing.
    static std::filesystem::path userDataDir();

    // The store at userDataDir()/preferences.json.
    static Preferences openUserStore();

    // Loads `file`. A missing file is an empty store; a file we cannot use is
    // moved aside to `<file>.bad` with one warning, and the store starts empty.
    explicit Preferences(std::filesystem::path file);

    int getInt(std::string_view key, int fallback) const;
    bool hasKey(std::string_view key) const;

    // Both return false if the change could not be saved (logged as an error);
    // it still holds in memory for this run.
    bool setInt(std::string_view key, int value);
    bool deleteKey(std::string_view key);

    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    bool save();

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    bool unsaved_ = false;  // the last write failed, so the file lags behind memory
};

}  // namespace engine
