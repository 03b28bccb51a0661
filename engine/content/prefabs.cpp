#include "engine/content/prefabs.h"

#include <algorithm>

#include "engine/content/json_file.h"
#include "engine/core/json_text.h"

namespace engine {

using nlohmann::json;

namespace {
// An entry without a name of its own (a prefab instance) goes by its prefab's name.
std::string entryName(const json& entry) {
    for (const char* key : {"name", "prefab"})
        if (entry.is_object() && entry.contains(key) && entry[key].is_string())
            return excerpt(entry[key].get<std::string>());
    return "?";
}
}  // namespace

// The objects above an entry, one link a level on the stack: its path is spelled out only
// for a message, so a deep tree costs no more than its own names.
struct PrefabExpander::Place {
    const Place* up;
    std::string name;
    int depth;  // objects from the scene's root down to this one, 1 at the root

    std::string path() const {
        std::vector<const Place*> chain;
        for (const Place* p = this; p; p = p->up)
            if (!p->name.empty()) chain.push_back(p);
        std::string out;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            out += (out.empty() ? "" : "/") + (*it)->name;
        return out;
    }
};

json PrefabExpander::expand(json entry, const std::string& path,
                            std::vector<std::pair<std::string, std::string>>& errors) {
    errors_ = &errors;
    const Place root{nullptr, path, 1};
    json out = expand(std::move(entry), root);
    errors_ = nullptr;
    return out;
}

void PrefabExpander::fault(const Place& at, std::string message) {
    errors_->emplace_back(at.path(), std::move(message));
}

// Children one level below the deepest an object may sit are cut, with one error a scene.
bool PrefabExpander::childrenFit(json& entry, const Place& at) {
    auto children = entry.find("children");
    if (children == entry.end() || !children->is_array() || children->empty()) return true;
    if (at.depth < kMaxObjectDepth) return true;
    if (!depthReported_)
        fault(at, "children: objects nested more than " + std::to_string(kMaxObjectDepth) +
                      " deep, the objects of prefabs counted");
    depthReported_ = true;
    entry.erase(children);
    return false;
}

json PrefabExpander::expand(json entry, const Place& at) {
    // Entries are moved down the tree, never copied: each node of the file is visited once.
    if (!entry.is_object()) return entry;  // the parser reports the wrong shape
    if (!entry.contains("prefab")) {
        if (!childrenFit(entry, at)) return entry;
        if (auto children = entry.find("children"); children != entry.end() && children->is_array())
            for (auto& child : *children) {
                const Place below{&at, entryName(child), at.depth + 1};
                child = expand(std::move(child), below);
            }
        return entry;
    }
    const json name = std::move(entry["prefab"]);
    entry.erase("prefab");
    json& patch = entry;
    // On a fault the entry stands without its prefab, so the rest of the file still reads.
    if (!name.is_string()) {
        fault(at, "prefab: expected a prefab name, found " + describeJson(name));
        return patch;
    }
    const std::string prefab = name.get<std::string>();
    if (std::find(stack_.begin(), stack_.end(), prefab) != stack_.end()) {
        fault(at, "prefab '" + excerpt(prefab) + "' contains itself");
        return patch;
    }
    json root;
    std::string error;
    if (!loader_(prefab, root, error)) {
        fault(at, "prefab '" + excerpt(prefab) + "': " + error);
        // Named as the prefab would have named it, so it brings no second error of its own.
        if (!patch.contains("name")) patch["name"] = prefab;
        return patch;
    }
    if (fileOf_) {
        json pointer = json::array();
        markOrigins(root, fileOf_(prefab), pointer);
    }
    stack_.push_back(prefab);
    json base = expand(std::move(root), at);
    stack_.pop_back();
    return merged(std::move(base), std::move(patch), at);
}

// The entry's keys but `skipped` note the entry's site.
void PrefabExpander::notesFor(json& entry, const std::string& file, const json& pointer,
                              std::initializer_list<std::string_view> skipped) {
    const std::size_t site = sites_.size();
    sites_.push_back({file, pointer});
    json notes = json::object();
    for (const auto& [key, value] : entry.items())
        if (key != kFieldOrigin && std::find(skipped.begin(), skipped.end(), key) == skipped.end())
            notes[key] = site;
    entry[kFieldOrigin] = std::move(notes);
}

// Each object and component entry of a prefab's file notes, for each of its fields, the site it was
// written at; the notes move with the fields through every patch.
void PrefabExpander::markOrigins(json& entry, const std::string& file, json& pointer) {
    if (!entry.is_object()) return;
    notesFor(entry, file, pointer, {"components", "children", "prefab"});
    if (auto list = entry.find("components"); list != entry.end() && list->is_array()) {
        pointer.push_back("components");
        for (std::size_t i = 0; i < list->size(); ++i) {
            json& c = (*list)[i];
            if (!c.is_object()) continue;
            pointer.push_back(i);
            notesFor(c, file, pointer, {"type"});
            pointer.erase(pointer.size() - 1);
        }
        pointer.erase(pointer.size() - 1);
    }
    if (auto list = entry.find("children"); list != entry.end() && list->is_array()) {
        pointer.push_back("children");
        for (std::size_t i = 0; i < list->size(); ++i) {
            pointer.push_back(i);
            markOrigins((*list)[i], file, pointer);
            pointer.erase(pointer.size() - 1);
        }
        pointer.erase(pointer.size() - 1);
    }
}

// The patch's fields replace the prefab's, each with the note of where it was written (none
// for a field of the scene's own file).
void PrefabExpander::patchComponent(json& target, json patch) {
    if (target.contains(kFieldOrigin) && !target[kFieldOrigin].is_object())
        target.erase(kFieldOrigin);
    const json noNotes = json::object();
    const json& from = patch.contains(kFieldOrigin) && patch[kFieldOrigin].is_object()
                           ? patch[kFieldOrigin]
                           : noNotes;
    for (auto& [field, v] : patch.items()) {
        if (field == kFieldOrigin) continue;
        target[field] = std::move(v);
        if (field == "type") continue;
        if (from.contains(field))
            target[kFieldOrigin][field] = from[field];
        else if (target.contains(kFieldOrigin) && target[kFieldOrigin].is_object())
            target[kFieldOrigin].erase(field);
    }
}

json PrefabExpander::merged(json base, json patch, const Place& at) {
    if (!base.is_object() || !patch.is_object()) return patch;
    if (!childrenFit(patch, at)) base.erase("children");
    if (base.contains(kFieldOrigin) && !base[kFieldOrigin].is_object()) base.erase(kFieldOrigin);
    const json noNotes = json::object();
    const json& notes = patch.contains(kFieldOrigin) && patch[kFieldOrigin].is_object()
                            ? patch[kFieldOrigin]
                            : noNotes;
    for (auto& [key, value] : patch.items()) {
        if (key == kFieldOrigin) continue;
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
                patchComponent(*target, std::move(c));
            }
        } else if (key == "children" && value.is_array() &&
                   (!base.contains("children") || base["children"].is_array())) {
            json& list = base["children"];
            if (list.is_null()) list = json::array();
            for (json& c : value) {
                auto target = std::find_if(list.begin(), list.end(), [&](const json& b) {
                    return c.is_object() && !c.contains("prefab") && c.contains("name") &&
                           b.is_object() && b.value("name", json()) == c["name"];
                });
                const Place below{&at, entryName(c), at.depth + 1};
                if (target == list.end())
                    list.push_back(expand(std::move(c), below));
                else
                    *target = merged(std::move(*target), std::move(c), below);
            }
        } else {
            base[key] = std::move(value);
            if (notes.contains(key))
                base[kFieldOrigin][key] = notes[key];
            else if (base.contains(kFieldOrigin))
                base[kFieldOrigin].erase(key);
        }
    }
    return base;
}

}  // namespace engine
