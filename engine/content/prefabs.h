#pragma once
// Prefabs: an object tree in content/prefabs/NAME.json that scene entries instantiate
// with `"prefab": "NAME"` and patch with their own keys. A patch's plain keys replace the
// prefab's; its components merge into the prefab's components of the same type (the
// nth of a type into the nth), its children into the prefab's children of the same name;
// anything else is added.
//
// Three more keys build content from parts, so that a thing is written once:
//   "part": "Glasses/Glasses 3"
//     beside "prefab", makes the instance of that object of the built prefab alone;
//   "set": {"Pattern/Star/SpriteRenderer.width": 51, "Hat/active": true}
//     overrides fields of the built entry by path: the objects below it by name, then an
//     object key (active, position, rotation, scale, tag) or Type.field (Type[1].field
//     for the second component of the type); applied after the prefab and the patch.
//   "grid": {"count": 18, "columns": 6, "step": [88, -100]}, "each": [{...}, ...]
//     in a list of objects or children, stamps `count` copies of the entry, row by row,
//     each moved by column times dx and row times dy from where the entry alone would be;
//     "{n}" in any string of the entry becomes 1, 2, ...; the nth patch of "each" (the list
//     repeats when shorter) is merged into the nth copy after it is built.

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/core/json_text.h"

namespace engine {

class TypeRegistry;

// The deepest an object may sit below the scene's root, the objects of prefabs inside
// prefabs counted: as deep as one file's own nesting allows.
inline constexpr int kMaxObjectDepth = (kMaxJsonDepth - 2) / 2;

// The most copies one grid stamps, and the most objects all grids of one scene make
// together, the objects of their prefabs and of grids inside them counted: a few bytes of
// nested grids must not build millions.
inline constexpr int kMaxGridCount = 1000;
inline constexpr int kMaxGridObjects = 100000;

// Where the keys of an object or component entry from a prefab file were written, so that
// a fault in one names that file and line: the entry keeps, under this key, each key's
// index into PrefabExpander::sites().
inline constexpr const char* kFieldOrigin = "\u0001written in";

struct PrefabSite {
    std::string file;
    nlohmann::json pointer;  // keys and indices from the file's root to the component
    bool exact = false;      // the pointer leads to the value itself (an override's)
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

    // Overrides are checked against these types' fields (else only their shape).
    void checkFieldsWith(const TypeRegistry& types) { types_ = &types; }

    // The entry with every prefab in it expanded. Faults are added to `errors` with the
    // path of the entry they were found in, and the file and line when a prefab's file
    // wrote them (else the file is left empty: the scene's own).
    nlohmann::json expand(nlohmann::json entry, const std::string& path,
                          std::vector<ContentIssue>& errors);
    // A scene's list of root entries with its grids stamped out, each still to expand.
    nlohmann::json stamp(nlohmann::json list, std::vector<ContentIssue>& errors);

    const std::vector<PrefabSite>& sites() const { return sites_; }

private:
    struct Place;
    void markOrigins(nlohmann::json& entry, const std::string& file, nlohmann::json& pointer);
    void notesFor(nlohmann::json& entry, const std::string& file, const nlohmann::json& pointer,
                  std::initializer_list<std::string_view> skipped);
    static void patchComponent(nlohmann::json& target, nlohmann::json patch);
    nlohmann::json expand(nlohmann::json entry, const Place& at);
    nlohmann::json expandEntry(nlohmann::json entry, const Place& at);
    nlohmann::json merged(nlohmann::json base, nlohmann::json patch, const Place& at);
    nlohmann::json finished(nlohmann::json entry, nlohmann::json later, const Place& at);
    nlohmann::json stamped(nlohmann::json list, const Place& at);
    void stampGrid(nlohmann::json entry, const Place& at, nlohmann::json& out);
    void applySet(nlohmann::json& entry, const Place& at);
    // Notes an overridden field as written at the override (`setSite` < 0: the scene's).
    void noteOverride(nlohmann::json& holder, const std::string& field, long setSite,
                      const std::string& key);
    bool childrenFit(nlohmann::json& entry, const Place& at);
    void fault(const Place& at, std::string message);
    // A fault in the entry's `key` (a list of keys into it), at the line it was written on.
    void faultIn(const Place& at, const nlohmann::json& entry, const nlohmann::json& keys,
                 ContentIssue issue);

    Loader loader_;
    FileOf fileOf_;
    std::vector<PrefabSite> sites_;
    std::vector<std::string> stack_;  // prefabs being expanded, to catch cycles
    std::vector<ContentIssue>* errors_ = nullptr;
    const TypeRegistry* types_ = nullptr;
    std::map<std::pair<std::size_t, std::string>, std::size_t> overrideSites_;
    std::set<std::string> reported_;  // faults of prefab files, reported once
    int lineLookups_ = 0;
    int gridObjects_ = 0;  // objects made inside grids' copies so far
    int inGrid_ = 0;       // grids' copies being expanded
    bool depthReported_ = false;
    bool gridLimitReported_ = false;
};

}  // namespace engine
