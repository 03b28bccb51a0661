/*
 * Turns a JSON settings file into a Settings value with lists of errors and warnings. load reads
 * the text, parses it with comments allowed and hands an object root to Reader, which matches each
 * key against the table of text fields and then two special keys. The result starts out as the
 * defaults and a field is written only once its value has passed, so a bad value leaves its
 * default in place and the remaining keys are still read.
 */
#include "engine/services/settings.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/json_text.h"
#include "engine/services/file_io.h"

namespace engine {
namespace {

using nlohmann::json;

enum class TextKind { StoreLink, AdUnit };

struct TextField {
    std::string_view key;
    std::string Settings::*member;
    TextKind kind;
};

constexpr TextField kTextFields[] = {
    {"appStoreLink", &Settings::appStoreLink, TextKind::StoreLink},
    {"developerStoreLink", &Settings::developerStoreLink, TextKind::StoreLink},
    {"bannerId", &Settings::bannerId, TextKind::AdUnit},
    {"interstitialId", &Settings::interstitialId, TextKind::AdUnit},
    {"rewardedId", &Settings::rewardedId, TextKind::AdUnit},
    {"appOpenId", &Settings::appOpenId, TextKind::AdUnit},
    {"largeBannerId", &Settings::largeBannerId, TextKind::AdUnit},
};

constexpr WindowMode kWindowModes[] = {WindowMode::Auto, WindowMode::FullScreen,
                                       WindowMode::Windowed};

// Lists and objects are named by kind to keep messages short. Other values print as JSON, so a
// string shows its quotes, and the replace handler stops dump from throwing on invalid UTF-8.
std::string describe(const json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

class Reader {
public:
    Reader(const std::filesystem::path& file, SettingsLoad& out)
        : file_(file.string()), out_(out) {}

    void readAll(const json& root) {
        for (const auto& [key, value] : root.items()) readKey(key, value);
    }

    void fileError(const std::string& what) { out_.errors.push_back(file_ + ": " + what); }

private:
    void readKey(const std::string& key, const json& value) {
        // A match returns from readKey at once, so the unknown-key warning is reached only when
        // neither the table nor the special keys fit.
        for (const TextField& field : kTextFields)
            if (field.key == key) return readText(field, value);
        if (key == "windowMode") return readWindowMode(value);
        if (key == "familyProfile") return readFamilyProfile(value);
        out_.warnings.push_back(file_ + ": unknown key " + describe(json(key)) + " (ignored)");
    }

    void readText(const TextField& field, const json& value) {
        const bool link = field.kind == TextKind::StoreLink;
        const std::string_view expected = link ? "an https:// link" : "a non-empty string";
        // get_ptr gives null for a value that is not a string, so "bannerId": 5 fails the check
        // below and reports "bannerId: expected a non-empty string, found 5".
        const std::string* text = value.get_ptr<const std::string*>();
        const bool ok = text && (link ? text->starts_with("https://") : !text->empty());
        if (!ok) return keyError(field.key, expected, value);
        out_.settings.*field.member = *text;
    }

    void readWindowMode(const json& value) {
        const std::string* text = value.get_ptr<const std::string*>();
        // The match is exact, so "Auto" with a capital is an error. A value that is not a string
        // has a null text, matches no mode and ends in the same error.
        for (WindowMode mode : kWindowModes)
            if (text && *text == windowModeName(mode)) {
                out_.settings.windowMode = mode;
                return;
            }
        keyError("windowMode", R"(one of "auto", "fullscreen", "windowed")", value);
    }

    void readFamilyProfile(const json& value) {
        if (!value.is_boolean()) return keyError("familyProfile", "true or false", value);
        out_.settings.familyProfile = value.get<bool>();
    }

    void keyError(std::string_view key, std::string_view expected, const json& found) {
        out_.errors.push_back(file_ + ": " + std::string(key) + ": expected " +
                              std::string(expected) + ", found " + describe(found));
    }

    std::string file_;
    // Refers to the result inside load, so a Reader must not outlive it.
    SettingsLoad& out_;
};

}  // namespace

SettingsLoad Settings::load(const std::filesystem::path& path) {
    SettingsLoad out;
    Reader reader(path, out);
    std::string text, fault;
    if (!readWholeFile(path, text, fault)) {
        reader.fileError(fault);
        return out;
    }
    std::optional<json> parsed = parseJsonText<json>(text, /*comments=*/true, fault);
    if (!parsed) {
        reader.fileError("not valid JSON: " + fault);
        return out;
    }
    const json& root = *parsed;
    if (!root.is_object())
        reader.fileError("expected an object at the top level, found " + describe(root));
    else
        reader.readAll(root);
    return out;
}

}  // namespace engine
