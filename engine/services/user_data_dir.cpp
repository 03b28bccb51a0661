/*
 * Picks the folder for saved data from the environment and creates it when it is not there.
 * PLAYHOUSE_DATA_DIR is used exactly as given, while XDG_DATA_HOME and then HOME get a playhouse
 * folder below them.
 */
#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/services/preferences.h"

namespace engine {
namespace {

// An unset or empty variable counts as not given.
const char* envOrNull(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path chooseDataDir() {
    if (const char* dir = envOrNull("PLAYHOUSE_DATA_DIR")) return dir;
    if (const char* xdg = envOrNull("XDG_DATA_HOME"))
        return std::filesystem::path(xdg) / "playhouse";
    if (const char* home = envOrNull("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "playhouse";
    logWarning(
        "preferences: neither PLAYHOUSE_DATA_DIR, XDG_DATA_HOME nor HOME is set; "
        "saving in the current folder");
    return ".";
}

}  // namespace

std::filesystem::path Preferences::userDataDir() {
    std::filesystem::path dir = chooseDataDir();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The error code overload reports failure without throwing. The path is returned all the same,
    // so a caller may get a folder that does not exist.
    if (error) logWarning("preferences: cannot create '" + dir.string() + "': " + error.message());
    return dir;
}

}  // namespace engine
