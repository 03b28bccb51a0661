#include "engine/content/prefabs.h"

#include <algorithm>

#include "engine/content/json_file.h"
#include "engine/core/json_text.h"

namespace engine {

using nlohmann::json;

namespace {
// An entry without a name of its own (a prefab instance) goes by its prefab's name.
std::string childPath(const std::string& path, const json& entry) {
    std::string name = "?";
    for (const char* key : {"name", "prefab"})
        if (entry.is_object() && entry.contains(key) && entry[key].is_string()) {
            name = entry[key].get<std::string>();
            break;
        }
    return path.empty() ? name : path + "/" + name;
}
}  // namespace

json PrefabExpander::expand(json entry, const std::string& path,
                            std::vector<std::pair<std::string, std::string>>& errors) {
    // Entries are moved down the tree, never copied: each node of the file is visited once.
    if (!entry.is_object()) return entry;  // the parser reports the wrong shape
    if (!entry.contains("prefab")) {
        if (auto children = entry.find("children"); children != entry.end() && children->is_array())
            for (auto& child : *children) {
                const std::string at = childPath(path, child);
                child = expand(std::move(child), at, errors);
            }
        return entry;
    }
    const json name = std::move(entry["prefab"]);
    entry.erase("prefab");
    json& patch = entry;
    // On a fault the entry stands without its prefab, so the rest of the file still reads.
    if (!name.is_string()) {
        errors.emplace_back(path, "prefab: expected a prefab name, found " + describeJson(name));
        return patch;
    }
    const std::string prefab = name.get<std::string>();
    if (std::find(stack_.begin(), stack_.end(), prefab) != stack_.end()) {
        errors.emplace_back(path, "prefab '" + excerpt(prefab) + "' contains itself");
        return patch;
    }
    json root;
    std::string error;
    if (!loader_(prefab, root, error)) {
        errors.emplace_back(path, "prefab '" + excerpt(prefab) + "': " + error);
        return patch;
    }
    stack_.push_back(prefab);
    json base = expand(std::move(root), path, errors);
    stack_.pop_back();
    return merged(std::move(base), std::move(patch), path, errors);
}

json PrefabExpander::merged(json base, json patch, const std::string& path,
                            std::vector<std::pair<std::string, std::string>>& errors) {
    if (!base.is_object() || !patch.is_object()) return patch;
    for (auto& [key, value] : patch.items()) {
        if (key == "components" && value.is_array() && base["components"].is_array()) {
            json& list = base["components"];
            std::map<std::string, int> seen;  // patches of each type so far
            for (json& c : value) {
                const std::string type =
                    c.is_object() && c.contains("type") && c["type"].is_string()
                        ? c["type"].get<std::string>()
                        : std::string();
                int nth = seen[type]++;
                auto target = std::find_if(list.begin(), list.end(), [&](const json& b) {
                    return b.is_object() && b.value("type", std::string()) == type && nth-- == 0;
                });
                if (target == list.end() || !c.is_object()) {
                    list.push_back(std::move(c));
                    continue;
                }
                for (auto& [field, v] : c.items()) (*target)[field] = std::move(v);
            }
        } else if (key == "children" && value.is_array() && base["children"].is_array()) {
            json& list = base["children"];
            for (json& c : value) {
                auto target = std::find_if(list.begin(), list.end(), [&](const json& b) {
                    return c.is_object() && !c.contains("prefab") && c.contains("name") &&
                           b.is_object() && b.value("name", json()) == c["name"];
                });
                const std::string at = childPath(path, c);
                if (target == list.end())
                    list.push_back(expand(std::move(c), at, errors));
                else
                    *target = merged(std::move(*target), std::move(c), at, errors);
            }
        } else {
            base[key] = std::move(value);
        }
    }
    return base;
}

}  // namespace engine
