#pragma once
// Prefabs: an object tree in content/prefabs/NAME.json that scene entries instantiate
// with `"prefab": "NAME"` and patch with their own keys. A patch's plain keys replace the
// prefab's; its components merge into the prefab's components of the same type (the
// nth of a type into the nth), its children into the prefab's children of the same name;
// anything else is added.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace engine {

// The deepest an object may sit below the scene's root, the objects of prefabs inside
// prefabs counted: as deep as one file's own nesting allows.
inline constexpr int kMaxObjectDepth = (kMaxJsonDepth - 2) / 2;

class PrefabExpander {
public:
    // Loads a prefab's root entry by name; returns false with `error` when it cannot.
    using Loader =
        std::function<bool(const std::string& name, nlohmann::json& out, std::string& error)>;
    explicit PrefabExpander(Loader loader) : loader_(std::move(loader)) {}

    // The entry with every prefab in it expanded. Faults are added to `errors` with the
    // path of the entry they were found in.
    nlohmann::json expand(nlohmann::json entry, const std::string& path,
                          std::vector<std::pair<std::string, std::string>>& errors);

private:
    struct Place;
    nlohmann::json expand(nlohmann::json entry, const Place& at);
    nlohmann::json merged(nlohmann::json base, nlohmann::json patch, const Place& at);
    bool childrenFit(nlohmann::json& entry, const Place& at);
    void fault(const Place& at, std::string message);

    Loader loader_;
    std::vector<std::string> stack_;  // prefabs being expanded, to catch cycles
    std::vector<std::pair<std::string, std::string>>* errors_ = nullptr;
    bool depthReported_ = false;
};

}  // namespace engine
