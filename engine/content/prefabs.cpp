/*
 * Turns entries with prefabs, grids and overrides into plain objects for the scene parser.
 * expandEntry loads an entry's prefab, expands that in turn and has merged lay the entry's own
 * keys over it; applySet then carries out "set" on the built tree. Lists pass through stamped
 * first, which replaces a grid's entry with numbered copies, and finished moves and patches a copy
 * once it is built. Faults go to the list errors_ points to while expand or stamp runs, and notes
 * on the fields, indexes into sites_, lead back to the prefab file they came from.
 */
#include "engine/content/prefabs.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/content/json_file.h"
#include "engine/core/json_text.h"
#include "engine/core/type_info.h"

namespace engine {

using nlohmann::json;

namespace {
// An entry without a name of its own (a prefab instance) goes by its prefab's name.
std::string entryName(const json& entry) {
    // The name comes first; one that is no string is passed over for the prefab's.
    for (const char* key : {"name", "prefab"})
        if (entry.is_object() && entry.contains(key) && entry[key].is_string())
            return excerpt(entry[key].get<std::string>());
    return "?";
}

// A grid's copy carries, under this key, what is done to it once it is built: its move
// from where the entry alone would be, and its patch of "each".
constexpr const char* kLater = "\u0001later";

// Moves the value out and removes the key. A missing key and a written null both give null, so
// callers cannot tell them apart.
json take(json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return nullptr;
    json value = std::move(*it);
    entry.erase(it);
    return value;
}

// Both lengths are included, and every number has to be finite.
bool isNumberList(const json& v, std::size_t least, std::size_t most) {
    if (!v.is_array() || v.size() < least || v.size() > most) return false;
    return std::all_of(v.begin(), v.end(), [](const json& x) {
        return x.is_number() && std::isfinite(x.get<double>());
    });
}

// A number too large for long long turns negative and so fails the lower bound, which is 1 for
// both callers. 3.0 is no whole number here.
bool isCount(const json& v, long least, long most) {
    return v.is_number_integer() && v.get<long long>() >= least && v.get<long long>() <= most;
}

// With number 3, "lamp{n}" becomes "lamp3". The search goes on behind the digits put in.
bool withNumber(std::string& text, const std::string& number) {
    bool changed = false;
    for (auto at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at)) {
        text.replace(at, 3, number);
        at += number.size();
        changed = true;
    }
    return changed;
}

// "{n}" in every string of a grid's copy (names, parts, fields, references, the paths of
// its overrides) becomes its number.
void numbered(json& value, const std::string& number) {
    if (value.is_string()) {
        withNumber(value.get_ref<std::string&>(), number);
    } else if (value.is_array()) {
        for (json& item : value) numbered(item, number);
    } else if (value.is_object()) {
        bool renamed = false;
        for (auto& [key, item] : value.items()) {
            // The notes map field names to site indexes and pass through unchanged.
            if (key == kFieldOrigin) continue;
            numbered(item, number);
            renamed = renamed || key.find("{n}") != std::string::npos;
        }
        // A key cannot be changed in place, so an object is rebuilt, but only when one of its own
        // keys holds {n}. If two keys become equal, the one visited later wins.
        if (!renamed) return;
        json out = json::object();
        for (auto& [key, item] : value.items()) {
            std::string name = key;
            withNumber(name, number);
            out[name] = std::move(item);
        }
        value = std::move(out);
    }
}

// What "set" may replace on an object itself; the rest has to be written as Type.field. The
// message in applySet spells this list out again, so the two have to change together.
constexpr const char* kSettableKeys[] = {"active", "position", "rotation", "scale", "tag"};
}  // namespace

// The objects above an entry, one link a level on the stack: its path is spelled out only
// for a message, so a deep tree costs no more than its own names.
struct PrefabExpander::Place {
    // Points to a Place on the stack of a calling function, so a Place must not be kept beyond the
    // call it was passed to.
    const Place* up;
    std::string name;
    int depth;  // objects from the scene's root down to this one, 1 at the root

    std::string path() const {
        // Collected from the object upwards, then joined from the far end: Handle, Door, Room
        // gives "Room/Door/Handle". Empty names are left out.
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
                            std::vector<ContentIssue>& errors) {
    errors_ = &errors;
    // The caller's path stands as one name, however many slashes it has, and the depth starts at
    // 1.
    const Place root{nullptr, path, 1};
    json out = expand(std::move(entry), root);
    errors_ = nullptr;
    return out;
}

// Only makes the copies of grids in a list; they are built when each is given to expand, and carry
// their kLater key until then.
json PrefabExpander::stamp(json list, std::vector<ContentIssue>& errors) {
    errors_ = &errors;
    // Depth 0 and no name: the list's entries are the roots, and their paths begin with their own
    // names.
    const Place top{nullptr, "", 0};
    json out = stamped(std::move(list), top);
    errors_ = nullptr;
    return out;
}

void PrefabExpander::fault(const Place& at, std::string message) {
    errors_->push_back({"", at.path(), "", "", std::move(message)});
}

// Traces a fault to the prefab file the entry came from. keys lead from the entry to the faulty
// value, and the note of the first one gives the site: a site at ["children", 0] with keys ["set",
// "Door/active"] gives the pointer ["children", 0, "set", "Door/active"]. Without a usable note
// the issue goes out with no file.
void PrefabExpander::faultIn(const Place& at, const json& entry, const json& keys,
                             ContentIssue issue) {
    const std::string path = at.path();
    // An object path in the issue is relative to the entry, so the entry's own path is put before
    // it.
    issue.object = issue.object.empty() ? path
                   : path.empty()       ? issue.object
                                        : path + "/" + issue.object;
    const auto notes = entry.find(kFieldOrigin);
    if (notes != entry.end() && notes->is_object() && keys.is_array() && !keys.empty() &&
        keys[0].is_string()) {
        const auto note = notes->find(keys[0].get<std::string>());
        if (note != notes->end() && note->is_number_unsigned() &&
            note->get<std::size_t>() < sites_.size()) {
            const PrefabSite& site = sites_[note->get<std::size_t>()];
            json pointer = site.pointer;
            for (const json& key : keys) pointer.push_back(key);
            // A fault of a prefab's file is told once, however many copies it reaches.
            std::string seen = site.file + '\n' + pointer.dump() + '\n' + issue.message;
            if (!reported_.insert(std::move(seen)).second) return;
            issue.file = site.file;
            // A lookup reads the file again and walks it, so after 32 of them the issues go out
            // without a line.
            if (++lineLookups_ <= 32) issue.line = lineOfValue(site.file, pointer);
        }
    }
    errors_->push_back(std::move(issue));
}

// Children one level below the deepest an object may sit are cut, with one error a scene.
bool PrefabExpander::childrenFit(json& entry, const Place& at) {
    // True means the children may be built, which holds for none at all and for a value that is no
    // list; false means they have been erased from the entry.
    auto children = entry.find("children");
    if (children == entry.end() || !children->is_array() || children->empty()) return true;
    // An object at the greatest depth may itself stand, but without children.
    if (at.depth < kMaxObjectDepth) return true;
    if (!depthReported_)
        fault(at, "children: objects nested more than " + std::to_string(kMaxObjectDepth) +
                      " deep, the objects of prefabs counted");
    depthReported_ = true;
    entry.erase(children);
    return false;
}

// Builds one entry at its place, and is called again for the prefab's root and for children. The
// kLater key is taken off first, so expandEntry and the parser do not see it.
json PrefabExpander::expand(json entry, const Place& at) {
    if (!entry.is_object()) return entry;  // the parser reports the wrong shape
    json later = take(entry, kLater);
    const bool copy = later.is_object();
    // Counts the copies and whatever is expanded while one is being built; outside grids the
    // counter stands still.
    if ((copy || inGrid_ > 0) && ++gridObjects_ > kMaxGridObjects) {
        if (!gridLimitReported_)
            fault(at, "grid: more than " + std::to_string(kMaxGridObjects) +
                          " objects made by grids in one scene, the objects of prefabs counted");
        gridLimitReported_ = true;
        // Past the limit only a name is left, with nothing below it to expand, so the growth ends
        // here.
        return json{{"name", entryName(entry)}};
    }
    // Raised until finished returns, so objects added by the copy's patch are counted too.
    inGrid_ += copy;
    json out = finished(expandEntry(std::move(entry), at), std::move(later), at);
    inGrid_ -= copy;
    return out;
}

// An entry without a prefab has its children stamped and built, then its "set" applied. One with a
// prefab becomes the patch of that prefab's built root.
json PrefabExpander::expandEntry(json entry, const Place& at) {
    // Entries are moved down the tree, never copied: each node of the file is visited once.
    for (const char* key : {"grid", "each"})
        if (entry.contains(key)) {
            // stampGrid takes both keys off a grid's entry, so one found here was written where no
            // grid is stamped.
            faultIn(at, entry, json::array({key}),
                    {"", "", "", key,
                     key == std::string("grid")
                         ? "a grid is stamped only by an entry in a list of objects or children"
                         : "only a grid's entry takes \"each\""});
            entry.erase(key);
        }
    if (!entry.contains("prefab")) {
        if (entry.contains("part")) {
            faultIn(at, entry, json::array({"part"}),
                    {"", "", "", "part", "only a prefab instance takes a part of its prefab"});
            entry.erase("part");
        }
        if (!childrenFit(entry, at)) {
            // The "set" is still carried out on the object left without its children.
            applySet(entry, at);
            return entry;
        }
        if (auto children = entry.find("children");
            children != entry.end() && children->is_array()) {
            *children = stamped(std::move(*children), at);
            for (auto& child : *children) {
                // The name has to be read before the child is moved away in the next step.
                const Place below{&at, entryName(child), at.depth + 1};
                child = expand(std::move(child), below);
            }
        }
        // After the children are built, so that a path in "set" can reach objects which come from
        // their prefabs.
        applySet(entry, at);
        return entry;
    }
    // With the name moved out and its key erased, what is left of the entry is the patch.
    const json name = std::move(entry["prefab"]);
    entry.erase("prefab");
    json& patch = entry;
    // On a fault the entry stands without its prefab, so the rest of the file still reads.
    if (!name.is_string()) {
        fault(at, "prefab: expected a prefab name, found " + describeJson(name));
        // Without a prefab these two have nothing to work on and would only bring further errors.
        patch.erase("set");
        patch.erase("part");
        return patch;
    }
    const std::string prefab = name.get<std::string>();
    // stack_ holds the prefabs being expanded at this moment. A that holds B that holds A is
    // caught, while two B side by side are fine, since the first is popped before the second is
    // pushed.
    if (std::find(stack_.begin(), stack_.end(), prefab) != stack_.end()) {
        fault(at, "prefab '" + excerpt(prefab) + "' contains itself");
        patch.erase("set");
        patch.erase("part");
        return patch;
    }
    json root;
    std::string error;
    if (!loader_(prefab, root, error)) {
        fault(at, "prefab '" + excerpt(prefab) + "': " + error);
        // Named as the prefab would have named it, so it brings no second error of its own.
        if (!patch.contains("name")) patch["name"] = prefab;
        patch.erase("set");
        patch.erase("part");
        return patch;
    }
    // Without fileOf_ no notes are made, and faults inside prefabs then carry no file. The empty
    // pointer stands for the root of the file.
    if (fileOf_) {
        json pointer = json::array();
        markOrigins(root, fileOf_(prefab), pointer);
    }
    // Taken off before the merge, which would otherwise lay it over the object as a key.
    const json part = take(patch, "part");
    stack_.push_back(prefab);
    // Built at the same place, not one below: the prefab's root takes the instance's position in
    // the tree. The notes have to be in place before this, as the keys are moved about here.
    json base = expand(std::move(root), at);
    stack_.pop_back();
    if (!part.is_null()) {
        // Only a string with something in it is looked up; the rest leaves found null and ends in
        // the fault below.
        json* found = part.is_string() && !part.get<std::string>().empty() ? &base : nullptr;
        const std::string path = part.is_string() ? part.get<std::string>() : std::string();
        // Follows the path by names, the first child of a name winning: "Door/Handle" takes Door
        // below the root, then Handle below Door. The prefab is already built, so the path can
        // lead into prefabs nested in it. A slash at the end asks for a child with an empty name.
        for (std::size_t from = 0; found && from <= path.size();) {
            const auto to = std::min(path.find('/', from), path.size());
            const std::string step = path.substr(from, to - from);
            from = to + 1;
            json* next = nullptr;
            if (auto children = found->find("children");
                children != found->end() && children->is_array())
                for (json& child : *children)
                    if (child.is_object() && child.value("name", json()) == step) {
                        next = &child;
                        break;
                    }
            found = next;
        }
        if (!found) {
            faultIn(at, patch, json::array({"part"}),
                    {"", "", "", "part",
                     part.is_string()
                         ? "no object \"" + excerpt(path) + "\" in prefab '" + excerpt(prefab) + "'"
                         : "expected the path of an object in the prefab, found " +
                               describeJson(part)});
            if (!patch.contains("name")) patch["name"] = prefab;
            patch.erase("set");
            patch.erase("part");
            return patch;
        }
        // found points into base, so the part is moved out to a value of its own before base is
        // replaced.
        json chosen = std::move(*found);
        base = std::move(chosen);
    }
    return merged(std::move(base), std::move(patch), at);
}

// The entry's keys but `skipped` note the entry's site.
void PrefabExpander::notesFor(json& entry, const std::string& file, const json& pointer,
                              std::initializer_list<std::string_view> skipped) {
    // The index the push on the next line will give the new site.
    const std::size_t site = sites_.size();
    sites_.push_back({file, pointer});
    json notes = json::object();
    // The fields share one site, that of the entry; faultIn adds the field's key to the pointer
    // when it needs the exact value.
    for (const auto& [key, value] : entry.items())
        if (key != kFieldOrigin && std::find(skipped.begin(), skipped.end(), key) == skipped.end())
            notes[key] = site;
    entry[kFieldOrigin] = std::move(notes);
}

// Each object and component entry of a prefab's file notes, for each of its fields, the site it was
// written at; the notes move with the fields through every patch.
void PrefabExpander::markOrigins(json& entry, const std::string& file, json& pointer) {
    if (!entry.is_object()) return;
    // Entries of components and children get notes of their own below, so the lists need none
    // here.
    notesFor(entry, file, pointer, {"components", "children", "prefab"});
    if (auto list = entry.find("components"); list != entry.end() && list->is_array()) {
        // One pointer is shared by the whole recursion. Each push has to be undone by an erase, or
        // the sites noted afterwards would point to the wrong place.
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
    // The patches in "each" are marked like children, so that their fields can still be traced
    // after they are laid over a grid's copies.
    for (const char* key : {"children", "each"})
        if (auto list = entry.find(key); list != entry.end() && list->is_array()) {
            pointer.push_back(key);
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
    // Notes that are no object cannot be indexed by field, so they are dropped before one is
    // written.
    if (target.contains(kFieldOrigin) && !target[kFieldOrigin].is_object())
        target.erase(kFieldOrigin);
    const json noNotes = json::object();
    const json& from = patch.contains(kFieldOrigin) && patch[kFieldOrigin].is_object()
                           ? patch[kFieldOrigin]
                           : noNotes;
    for (auto& [field, v] : patch.items()) {
        // from refers to this item inside patch, so it is skipped and not moved like the others.
        if (field == kFieldOrigin) continue;
        target[field] = std::move(v);
        // The type chose the target and is the same on both sides; it takes no note.
        if (field == "type") continue;
        // The note follows the value. Where the new value has none, the old note is erased, or a
        // fault in the scene's value would be laid to the prefab's file.
        if (from.contains(field))
            target[kFieldOrigin][field] = from[field];
        else if (target.contains(kFieldOrigin) && target[kFieldOrigin].is_object())
            target[kFieldOrigin].erase(field);
    }
}

// Lays patch over a built base. Components are matched by type, children by name, and other keys
// replace what was there. The patch's children are still unbuilt: new ones are expanded, matched
// ones merged in the same way one level down.
json PrefabExpander::merged(json base, json patch, const Place& at) {
    if (!patch.is_object()) return patch;
    // There is nothing to lay the patch over, so it is built as an entry of its own.
    if (!base.is_object()) return expand(std::move(patch), at);
    json later = take(patch, kLater);
    // At the greatest depth the base loses its children along with the patch.
    if (!childrenFit(patch, at)) base.erase("children");
    if (base.contains(kFieldOrigin) && !base[kFieldOrigin].is_object()) base.erase(kFieldOrigin);
    const json noNotes = json::object();
    const json& notes = patch.contains(kFieldOrigin) && patch[kFieldOrigin].is_object()
                            ? patch[kFieldOrigin]
                            : noNotes;
    for (auto& [key, value] : patch.items()) {
        if (key == kFieldOrigin) continue;
        // Two lists are combined; if either side is something else, the patch's value replaces the
        // base's whole in the last branch.
        if (key == "components" && value.is_array() && base["components"].is_array()) {
            json& list = base["components"];
            std::map<std::string, int> seen;  // patches of each type so far
            for (json& c : value) {
                const std::string type =
                    c.is_object() && c.contains("type") && c["type"].is_string()
                        ? c["type"].get<std::string>()
                        : std::string();
                // Patches of one type go to the components of that type in order: with two Lights
                // in the base, the first Light patch meets the first, the second the second, and a
                // third is appended. nth counts down on components of the same type only, as the
                // type is compared first.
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
            // Grids are stamped before the search, so a numbered copy can patch a child of the
            // same name.
            value = stamped(std::move(value), at);
            for (json& c : value) {
                // A child that names a prefab is a new object even if its name is taken. The list
                // is searched afresh for each patch, so a later one can also meet a child appended
                // by an earlier one.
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
            // Keeps note and value together, as patchComponent does for a component's fields.
            if (notes.contains(key))
                base[kFieldOrigin][key] = notes[key];
            else if (base.contains(kFieldOrigin))
                base[kFieldOrigin].erase(key);
        }
    }
    // The prefab's own "set" was carried out and removed when base was built, so the one found
    // here came with the patch. It runs last to see the components and children just merged.
    applySet(base, at);
    return finished(std::move(base), std::move(later), at);
}

// A grid's copy, built: moved by its place in the grid, then patched by its "each".
json PrefabExpander::finished(json entry, json later, const Place& at) {
    // An entry that is no grid copy has a null later and passes through untouched.
    if (!later.is_object() || !entry.is_object()) return entry;
    if (const json& move = later["move"]; move.is_array()) {
        json& position = entry["position"];
        // A missing position counts as the origin.
        if (position.is_null()) position = json::array({0, 0});
        // A position that is no list of numbers is left to the parser to report.
        if (isNumberList(position, 2, 3))
            for (std::size_t i = 0; i < 2; ++i)
                position[i] = position[i].get<double>() + move[i].get<double>();
    }
    // After the move, so a position in the patch replaces the place in the grid and is not added
    // to it.
    if (later["patch"].is_object()) return merged(std::move(entry), std::move(later["patch"]), at);
    return entry;
}

// Puts a grid's copies where its entry stood and keeps the others in order. A list without grids
// comes back as it was.
json PrefabExpander::stamped(json list, const Place& at) {
    if (!list.is_array()) return list;
    const bool any = std::any_of(list.begin(), list.end(),
                                 [](const json& e) { return e.is_object() && e.contains("grid"); });
    if (!any) return list;
    json out = json::array();
    for (json& entry : list) {
        if (entry.is_object() && entry.contains("grid"))
            stampGrid(std::move(entry), at, out);
        else
            out.push_back(std::move(entry));
    }
    return out;
}

// Checks the whole grid before making a copy, so its faults are reported together. The entry gives
// up "grid" and "each" first, and the copies therefore do not carry them.
void PrefabExpander::stampGrid(json entry, const Place& at, json& out) {
    const json grid = take(entry, "grid");
    json each = take(entry, "each");
    const Place here{&at, entryName(entry), at.depth + 1};
    bool ok = true;
    // Reports against the grid's entry and clears ok, which later brings the grid down to one
    // plain copy.
    auto bad = [&](const json& keys, const std::string& field, const std::string& message) {
        faultIn(here, entry, keys, {"", "", "", field, message});
        ok = false;
    };
    long count = 1, columns = 1;
    double dx = 0, dy = 0;
    if (!grid.is_object()) {
        bad(json::array({"grid"}), "grid",
            "expected {\"count\": N, \"step\": [dx, dy]}, found " + describeJson(grid));
    } else {
        for (const auto& [key, value] : grid.items())
            if (key != "count" && key != "columns" && key != "step")
                bad(json::array({"grid", key}), "grid." + excerpt(key),
                    "unknown key (a grid has count, columns and step)");
        if (!grid.contains("count") || !isCount(grid["count"], 1, kMaxGridCount))
            bad(json::array({"grid", "count"}), "grid.count",
                "expected a whole number from 1 to " + std::to_string(kMaxGridCount) + ", found " +
                    (grid.contains("count") ? describeJson(grid["count"]) : "none"));
        else
            count = grid["count"].get<long>();
        // Without columns the grid is a single row.
        columns = count;
        if (grid.contains("columns")) {
            if (isCount(grid["columns"], 1, kMaxGridCount))
                columns = grid["columns"].get<long>();
            else
                bad(json::array({"grid", "columns"}), "grid.columns",
                    "expected a whole number from 1 to " + std::to_string(kMaxGridCount) +
                        ", found " + describeJson(grid["columns"]));
        }
        if (!grid.contains("step") || !isNumberList(grid["step"], 2, 2))
            bad(json::array({"grid", "step"}), "grid.step",
                "expected [dx, dy], found " +
                    (grid.contains("step") ? describeJson(grid["step"]) : "none"));
        else
            dx = grid["step"][0].get<double>(), dy = grid["step"][1].get<double>();
    }
    if (!each.is_null()) {
        if (!each.is_array()) {
            bad(json::array({"each"}), "each",
                "expected a list of patches, found " + describeJson(each));
            each = nullptr;
        } else if (ok && static_cast<long>(each.size()) > count) {
            bad(json::array({"each"}), "each",
                std::to_string(each.size()) + " patches for a grid of " + std::to_string(count));
        } else {
            for (std::size_t i = 0; i < each.size(); ++i) {
                const json& patch = each[i];
                const std::string field = "each[" + std::to_string(i) + "]";
                if (!patch.is_object())
                    bad(json::array({"each", i}), field,
                        "expected a patch object, found " + describeJson(patch));
                else
                    for (const char* key : {"prefab", "grid", "each"})
                        if (patch.contains(key))
                            bad(json::array({"each", i}), field,
                                std::string("a patch of a grid takes no \"") + key + "\"");
            }
        }
    }
    // With "each" present the names may come from the patches, so the entry itself need not have
    // one.
    if ((!entry.contains("name") || !entry["name"].is_string()) && each.is_null())
        bad(json::array({"grid"}), "name", "a grid's entry needs a name, with {n} for the number");
    // On a fault the entry stands once, so the rest of the file still reads.
    if (!ok) {
        // One copy has index 0, so the step no longer matters.
        count = 1;
        each = nullptr;
    }
    std::set<std::string> names;
    bool twiceReported = false;
    for (long i = 0; i < count; ++i) {
        json copy;
        // The last copy takes the entry itself, which saves one deep copy.
        if (i + 1 < count)
            copy = entry;
        else
            copy = std::move(entry);
        // Numbers start at 1, indexes at 0.
        const std::string number = std::to_string(i + 1);
        numbered(copy, number);
        json later = json::object();
        // Filled row by row: with 3 columns and a step of [2, -1], index 4 is column 1 of row 1
        // and moves by [2, -1].
        const double x = dx * static_cast<double>(i % columns);
        const double y = dy * static_cast<double>(i / columns);
        // A copy that does not move keeps its position as written, or goes without one.
        if (x != 0 || y != 0) later["move"] = json::array({x, y});
        if (each.is_array() && !each.empty()) {
            // Fewer patches than copies are used in turn: two patches over five copies go 0, 1, 0,
            // 1, 0.
            json patch = each[static_cast<std::size_t>(i) % each.size()];
            numbered(patch, number);
            // The patch waits until the copy is built, but the name is needed earlier: for the
            // check of doubles below, for paths in messages and for matching children in merged.
            if (patch.contains("name") && patch["name"].is_string())
                copy["name"] = std::move(patch["name"]);
            patch.erase("name");
            later["patch"] = std::move(patch);
        }
        // A missing name counts as empty, so two copies without one are reported as doubles too.
        const std::string copyName = copy.value("name", json("")).is_string()
                                         ? copy["name"].get<std::string>()
                                         : std::string();
        if (!names.insert(copyName).second && !twiceReported) {
            faultIn(here, copy, json::array({"grid"}),
                    {"", "", "", "name",
                     "two of the grid's objects are named \"" + excerpt(copyName) +
                         "\" (write {n} in the name for the number)"});
            twiceReported = true;
        }
        copy[kLater] = std::move(later);  // marks it a copy, counted as it is built
        out.push_back(std::move(copy));
    }
}

// Moves a field's note to the override that has just set it. A negative setSite means the "set"
// has no note, so the field's old one is erased. Otherwise the site is the entry's pointer with
// "set" and the key added.
void PrefabExpander::noteOverride(json& holder, const std::string& field, long setSite,
                                  const std::string& key) {
    if (holder.contains(kFieldOrigin) && !holder[kFieldOrigin].is_object())
        holder.erase(kFieldOrigin);
    if (setSite < 0) {
        if (holder.contains(kFieldOrigin)) holder[kFieldOrigin].erase(field);
        return;
    }
    const auto cacheKey = std::make_pair(static_cast<std::size_t>(setSite), key);
    // The same override applied to many instances shares one site instead of adding one each time.
    auto it = overrideSites_.find(cacheKey);
    if (it == overrideSites_.end()) {
        const PrefabSite& entrySite = sites_[static_cast<std::size_t>(setSite)];
        PrefabSite site{entrySite.file, entrySite.pointer, true};
        site.pointer.push_back("set");
        site.pointer.push_back(key);
        sites_.push_back(std::move(site));
        it = overrideSites_.emplace(cacheKey, sites_.size() - 1).first;
    }
    holder[kFieldOrigin][field] = it->second;
}

void PrefabExpander::applySet(json& entry, const Place& at) {
    if (!entry.is_object() || !entry.contains("set")) return;
    // Taken out before the work starts, so "set" does not stay on the object whatever comes of it.
    json set = take(entry, "set");
    if (!set.is_object()) {
        faultIn(at, entry, json::array({"set"}),
                {"", "", "", "set",
                 "expected an object of \"path/field\": value, found " + describeJson(set)});
        return;
    }
    // -1 stands for a "set" without a note; noteOverride reads it that way.
    long setSite = -1;
    if (auto notes = entry.find(kFieldOrigin); notes != entry.end() && notes->is_object())
        if (auto note = notes->find("set"); note != notes->end() && note->is_number_unsigned() &&
                                            note->get<std::size_t>() < sites_.size())
            setSite = static_cast<long>(note->get<std::size_t>());
    // A fault skips its own item, and the rest are still carried out.
    for (auto item = set.begin(); item != set.end(); ++item) {
        const std::string key = item.key();  // a variable, not a binding: the lambda takes it
        json& value = item.value();
        const json keys = json::array({"set", key});
        // Split at the last slash: "Door/Handle/Light.range" has the object path "Door/Handle" and
        // the leaf "Light.range". Without a slash the path is empty and the entry itself is meant.
        const auto slash = key.rfind('/');
        const std::string objectPath = slash == std::string::npos ? "" : key.substr(0, slash);
        const std::string leaf = slash == std::string::npos ? key : key.substr(slash + 1);
        auto bad = [&](const std::string& component, const std::string& field,
                       const std::string& message) {
            faultIn(at, entry, keys,
                    {"", excerpt(objectPath), component, excerpt(field),
                     "set \"" + excerpt(key) + "\": " + message});
        };
        json* target = &entry;
        // Grows with each step, so the message ends at the first name that was not found and not
        // at the end of the full path.
        std::string walked;
        for (std::size_t from = 0; target && !objectPath.empty() && from <= objectPath.size();) {
            const auto to = std::min(objectPath.find('/', from), objectPath.size());
            const std::string name = objectPath.substr(from, to - from);
            from = to + 1;
            walked += (walked.empty() ? "" : "/") + name;
            json* found = nullptr;
            if (auto children = target->find("children");
                children != target->end() && children->is_array())
                for (json& child : *children)
                    if (child.is_object() && child.value("name", json()) == name) {
                        found = &child;
                        break;
                    }
            target = found;
        }
        if (!target) {
            bad("", "", "no object \"" + excerpt(walked) + "\" below \"" + excerpt(at.name) + "\"");
            continue;
        }
        // The first dot parts type and field; a leaf without one is a key of the object itself.
        const auto dot = leaf.find('.');
        if (dot == std::string::npos) {
            if (std::find(std::begin(kSettableKeys), std::end(kSettableKeys), leaf) ==
                std::end(kSettableKeys)) {
                bad("", leaf,
                    "expected active, position, rotation, scale, tag or Type.field after the "
                    "object's path");
                continue;
            }
            (*target)[leaf] = std::move(value);
            noteOverride(*target, leaf, setSite, key);
            continue;
        }
        std::string type = leaf.substr(0, dot);
        const std::string field = leaf.substr(dot + 1);
        // Counted from 0 among components of the type: "Light[1].range" is the second Light, and
        // "Light.range" the first.
        std::size_t nth = 0;
        if (const auto open = type.find('['); open != std::string::npos) {
            const std::string index = type.substr(open + 1);
            type.resize(open);
            // index still has its bracket, as in "1]". The first character that is no digit has to
            // be that last one, and six characters leave at most five digits, so stoul can neither
            // fail nor overflow.
            if (index.size() < 2 || index.back() != ']' ||
                index.find_first_not_of("0123456789") != index.size() - 1 || index.size() > 6) {
                bad(type, field, "expected Type[index].field");
                continue;
            }
            nth = std::stoul(index.substr(0, index.size() - 1));
        }
        // Without types_ the names go unchecked, and only the search for the component below can
        // refuse a type.
        if (types_) {
            const TypeInfo* info = types_->find(type);
            if (!info) {
                bad(type, field, "unknown component type");
                continue;
            }
            // "enabled" is accepted for any known type, though it need not be among its fields.
            if (field != "enabled" && !info->field(field)) {
                std::string names;
                for (const auto& f : info->fields) names += (names.empty() ? "" : ", ") + f.name;
                bad(type, field,
                    "unknown field (fields: " + (names.empty() ? "none" : names) + ")");
                continue;
            }
        }
        // Components are matched by their type and traced by their notes, so an override may
        // replace neither.
        if (field.empty() || field == "type" || field == kFieldOrigin) {
            bad(type, field, "expected a field's name after the type");
            continue;
        }
        json* component = nullptr;
        if (auto list = target->find("components"); list != target->end() && list->is_array())
            for (json& c : *list)
                if (c.is_object() && c.value("type", json()) == type && nth-- == 0) {
                    component = &c;
                    break;
                }
        // An override changes a component that is there and does not add one.
        if (!component) {
            bad(type, field, "the object has no " + excerpt(type));
            continue;
        }
        (*component)[field] = std::move(value);
        noteOverride(*component, field, setSite, key);
    }
}

}  // namespace engine
