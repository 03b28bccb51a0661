/*
 * Keeps integers in a map in memory and mirrors them to a JSON file. Construction loads the file
 * once; after that, lookups use only the map, while a change updates it and rewrites the whole
 * file. A failed write sets unsaved_, which makes the next set or delete write again even if it
 * changes nothing. A file that cannot be read or parsed leaves the map empty, and loading tries to
 * move it aside before a later save can replace it.
 */
#include "engine/services/preferences.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/services/file_io.h"

namespace engine {
namespace {

using Values = std::map<std::string, int, std::less<>>;

// Lists and objects are named instead of dumped, which keeps a large value out of the warning.
std::string describe(const nlohmann::json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return value.dump();
}

// The fault with one stored value, if any; otherwise stores it in `out`.
std::optional<std::string> readValue(const std::string& key, const nlohmann::json& value,
                                     Values& out) {
    const std::string where = nlohmann::json(key).dump() + ": ";
    if (!value.is_number_integer()) return where + "expected an integer, found " + describe(value);
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
    // checked in its own type: 3000000000 fails the first test and -3000000000 the second. Reading
    // a huge unsigned value as signed could wrap it negative.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
            : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                  value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) return where + value.dump() + " is outside the 32-bit integer range";
    out[key] = value.get<int>();
    return std::nullopt;
}

// Parses the whole file or nothing: a single bad value means the file is not ours to trust.
std::optional<std::string> parseValues(const std::string& text, Values& out) {
    std::string error;
    const std::optional<nlohmann::json> parsed =
        parseJsonText<nlohmann::json>(text, /*comments=*/false, error);
    if (!parsed) return "not valid JSON (" + error + ")";
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) return "expected an object of key -> integer, found " + describe(root);
    // Values gather in a local map, so a bad entry after several good ones leaves the caller's map
    // untouched.
    Values values;
    for (const auto& [key, value] : root.items())
        if (auto fault = readValue(key, value, values)) return fault;
    out = std::move(values);
    return std::nullopt;
}

}  // namespace

Preferences Preferences::openUserStore() {
    return Preferences(userDataDir() / kFileName);
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

void Preferences::load() {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link is not mistaken for a missing file;
    // it goes on to fail the read and be moved aside.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) return;
    std::string text, fault;
    std::optional<std::string> problem;
    if (!readWholeFile(file_, text, fault))
        problem = fault;
    else
        problem = parseValues(text, values_);
    if (!problem) return;
    // This call may overwrite fault, which is why the read failure was copied into problem first.
    const std::filesystem::path aside = moveAside(file_, fault);
    const std::string outcome = aside.empty() ? "could not move it aside (" + fault + ")"
                                              : "moved it to '" + aside.string() + "'";
    logWarning("preferences: '" + file_.string() + "': " + *problem + "; " + outcome +
               " and starting with no saved preferences");
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Preferences::setInt(std::string_view key, int value) {
    const auto it = values_.find(key);
    // An unchanged value skips the disk, but only while the file matches memory; after a failed
    // save, setting the same value tries again.
    if (it != values_.end() && it->second == value && !unsaved_) return true;
    values_.insert_or_assign(std::string(key), value);
    return save();
}

bool Preferences::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting an absent key normally succeeds without a write. After a failed save it retries, so
    // true still means the file has caught up with memory.
    if (it == values_.end()) return !unsaved_ || save();
    values_.erase(it);
    return save();
}

bool Preferences::save() {
    // An empty map becomes {} and not null, so a store whose last key was deleted still loads as a
    // valid object.
    const nlohmann::json root(values_);
    std::string fault;
    // Replacing bad UTF-8 in a key beats throwing mid-game over a typo in a script.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    unsaved_ = !writeFileAtomically(file_, text + "\n", fault);
    if (unsaved_) logError("preferences: cannot save '" + file_.string() + "': " + fault);
    return !unsaved_;
}

}  // namespace engine
