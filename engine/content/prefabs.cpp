#include "engine/content/prefabs.h"

#include <algorithm>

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

json PrefabExpander::expand(const json& entry, const std::string& path,
                            std::vector<std::pair<std::string, std::string>>& errors) {
    if (!entry.is_object()) return entry;  // the parser reports the wrong shape
    if (!entry.contains("prefab")) {
        json out = entry;
        if (out.contains("children") && out["children"].is_array())
            for (auto& child : out["children"])
                child = expand(child, childPath(path, child), errors);
        return out;
    }
    json patch = entry;
    patch.erase("prefab");
    // On a fault the entry stands without its prefab, so the rest of the file still reads.
    const json& name = entry["prefab"];
    if (!name.is_string()) {
        errors.emplace_back(path, "prefab: expected a prefab name, found " + name.dump());
        return patch;
    }
    const std::string prefab = name.get<std::string>();
    if (std::find(stack_.begin(), stack_.end(), prefab) != stack_.end()) {
        errors.emplace_back(path, "prefab '" + prefab + "' contains itself");
        return patch;
    }
    json root;
    std::string error;
    if (!loader_(prefab, root, error)) {
        errors.emplace_back(path, "prefab '" + prefab + "': " + error);
        return patch;
    }
    stack_.push_back(prefab);
    json base = expand(root, path, errors);
    stack_.pop_back();
    return merged(std::move(base), patch, path, errors);
}

json PrefabExpander::merged(json base, const json& patch, const std::string& path,
                            std::vector<std::pair<std::string, std::string>>& errors) {
    if (!base.is_object() || !patch.is_object()) return patch;
    for (const auto& [key, value] : patch.items()) {
        if (key == "components" && value.is_array() && base["components"].is_array()) {
            json& list = base["components"];
            std::map<std::string, int> seen;  // patches of each type so far
            for (const json& c : value) {
                const std::string type =
                    c.is_object() && c.contains("type") && c["type"].is_string()
                        ? c["type"].get<std::string>()
                        : std::string();
                int nth = seen[type]++;
                auto target = std::find_if(list.begin(), list.end(), [&](const json& b) {
                    return b.is_object() && b.value("type", std::string()) == type && nth-- == 0;
                });
                if (target == list.end() || !c.is_object()) {
                    list.push_back(c);
                    continue;
                }
                for (const auto& [field, v] : c.items()) (*target)[field] = v;
            }
        } else if (key == "children" && value.is_array() && base["children"].is_array()) {
            json& list = base["children"];
            for (const json& c : value) {
                auto target = std::find_if(list.begin(), list.end(), [&](const json& b) {
                    return c.is_object() && !c.contains("prefab") && c.contains("name") &&
                           b.is_object() && b.value("name", json()) == c["name"];
                });
                if (target == list.end())
                    list.push_back(expand(c, childPath(path, c), errors));
                else
                    *target = merged(std::move(*target), c, childPath(path, c), errors);
            }
        } else {
            base[key] = value;
        }
    }
    return base;
}

}  // namespace engine
