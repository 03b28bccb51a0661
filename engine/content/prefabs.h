#pragma once
// Prefabs: an object tree in content/prefabs/NAME.json that scene entries instantiate
// with `"prefab": "NAME"` and patch with their own keys. A patch's plain keys replace the
// prefab's; its components merge into the prefab's components of the same type (the
// nth of a type into the nth), its children into the prefab's children of the same name;
// anything else is added.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace engine {

// The deepest an object may sit below the scene's root, the objects of prefabs inside
// prefabs counted: as deep as one file's own nesting allows.
inline constexpr int kMaxObjectDepth = (kMaxJsonDepth - 2) / 2;

// Where the keys of an object or component entry from a prefab file were written, so that
// a fault in one names that file and line: the entry keeps, under this key, each key's
// index into PrefabExpander::sites().
inline constexpr const char* kFieldOrigin = "\u0001written in";

struct PrefabSite {
    std::string file;
    nlohmann::json pointer;  // keys and indices from the file's root to the component
};

class PrefabExpander {
public:
    // Loads a prefab's root entry by name; returns false with `error` when it cannot.
    using Loader =
        std::function<bool(const std::string& name, nlohmann::json& out, std::string& error)>;
    // The file of a prefab, for messages; without it faults name the scene's file.
    using FileOf = std::function<std::string(const std::string& name)>;
    explicit PrefabExpander(Loader loader, FileOf fileOf = {})
        : loader_(std::move(loader)), fileOf_(std::move(fileOf)) {}

    // The entry with every prefab in it expanded. Faults are added to `errors` with the
    // path of the entry they were found in.
    nlohmann::json expand(nlohmann::json entry, const std::string& path,
                          std::vector<std::pair<std::string, std::string>>& errors);

    const std::vector<PrefabSite>& sites() const { return sites_; }

private:
    struct Place;
    void markOrigins(nlohmann::json& entry, const std::string& file, nlohmann::json& pointer);
    void notesFor(nlohmann::json& entry, const std::string& file, const nlohmann::json& pointer,
                  std::initializer_list<std::string_view> skipped);
    static void patchComponent(nlohmann::json& target, nlohmann::json patch);
    nlohmann::json expand(nlohmann::json entry, const Place& at);
    nlohmann::json merged(nlohmann::json base, nlohmann::json patch, const Place& at);
    bool childrenFit(nlohmann::json& entry, const Place& at);
    void fault(const Place& at, std::string message);

    Loader loader_;
    FileOf fileOf_;
    std::vector<PrefabSite> sites_;
    std::vector<std::string> stack_;  // prefabs being expanded, to catch cycles
    std::vector<std::pair<std::string, std::string>>* errors_ = nullptr;
    bool depthReported_ = false;
};

}  // namespace engine
