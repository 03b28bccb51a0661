/*
 * Finds, reads and parses the scene and prefab files under one content root, and keeps the results
 * in memory. A request passes through definitions(), which tries the cache, checks the name, reads
 * the file and parses it with an expander that calls back into loadPrefab(). prepare() wraps the
 * outcome for building, while check() takes the same path only for its report. Both caches hold
 * successes only, so a file that failed is read again at the next request.
 */
#include "engine/content/scene_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/json_file.h"
#include "engine/content/prefabs.h"
#include "engine/content/scene_builder.h"
#include "engine/content/scene_parser.h"
#include "engine/core/json_text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Shares ownership of the definitions, so a prepared scene can still be built after check() or
// clearCache() has dropped them from the cache.
class Prepared : public PreparedScene {
public:
    explicit Prepared(std::shared_ptr<const SceneDef> def) : def_(std::move(def)) {}
    void build(Runtime& runtime, Scene& scene) const override { buildScene(*def_, runtime, scene); }

private:
    std::shared_ptr<const SceneDef> def_;
};

// Scene names come from buttons and scripts; only plain names may become file names.
bool plainName(std::string_view name) {
    // Both separators are refused on every platform, and dots only when they are the whole name:
    // "a..b" passes, "../a" fails at its slash.
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}
}  // namespace

SceneLibrary::SceneLibrary(std::string contentRoot) : root_(std::move(contentRoot)) {}

std::string SceneLibrary::sceneFile(const std::string& name) const {
    return root_ + "/scenes/" + name + ".json";
}

std::vector<std::string> SceneLibrary::sceneNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(root_ + "/scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no specified order, so sorting keeps the list the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

bool SceneLibrary::loadPrefab(const std::string& name, nlohmann::json& out, std::string& error) {
    if (!plainName(name)) {
        error = "not a prefab name";
        return false;
    }
    if (auto it = prefabs_.find(name); it != prefabs_.end()) {
        // The caller gets a deep copy, so patching it leaves the cached prefab as it was read.
        out = it->second;
        return true;
    }
    const std::string file = root_ + "/prefabs/" + name + ".json";
    std::string problem;
    auto parsed = readJsonFile(file, problem);
    if (!parsed) {
        error = root_ + "/prefabs/" + excerpt(name) + ".json: " + problem;
        return false;
    }
    out = prefabs_.emplace(name, std::move(*parsed)).first->second;
    return true;
}

std::shared_ptr<const SceneDef> SceneLibrary::definitions(const std::string& name,
                                                          ContentReport& report) {
    // A hit adds nothing to the report: warnings go only to the call that did the parsing.
    if (auto it = scenes_.find(name); it != scenes_.end()) return it->second;
    // Only for messages: a name from a button may be of any length.
    const std::string file = sceneFile(excerpt(name));
    if (!plainName(name)) {
        report.errors.push_back({file, "", "", "", "not a scene name"});
        return nullptr;
    }
    std::string problem;
    auto root = readJsonFile(sceneFile(name), problem);
    if (!root) {
        report.errors.push_back({file, "", "", "", problem});
        return nullptr;
    }
    // Made anew for each parse, so its grid counts, cycle stack and recorded sites start empty for
    // every scene.
    PrefabExpander prefabs(
        [this](const std::string& n, nlohmann::json& out, std::string& e) {
            return loadPrefab(n, out, e);
        },
        [this](const std::string& n) { return root_ + "/prefabs/" + n + ".json"; });
    ParsedScene parsed = parseScene(name, file, *root, prefabs, TypeRegistry::instance(), root_);
    // Issues are appended before ok() is asked, so a failed parse still tells the caller why, and
    // what the report already held is kept.
    report.errors.insert(report.errors.end(), parsed.report.errors.begin(),
                         parsed.report.errors.end());
    report.warnings.insert(report.warnings.end(), parsed.report.warnings.begin(),
                           parsed.report.warnings.end());
    if (!parsed.report.ok()) return nullptr;
    auto def = std::make_shared<const SceneDef>(std::move(parsed.scene));
    scenes_.emplace(name, def);
    return def;
}

std::shared_ptr<const PreparedScene> SceneLibrary::prepare(std::string_view name,
                                                           std::string& error) {
    // Only the error text leaves this method; warnings of a scene that loads are dropped here, and
    // check() is the way to see them.
    ContentReport report;
    auto def = definitions(std::string(name), report);
    if (!def) {
        error = report.errorText();
        return nullptr;
    }
    return std::make_shared<Prepared>(std::move(def));
}

// Cached prefabs stay, so an edited prefab file is noticed only after clearCache().
ContentReport SceneLibrary::check(const std::string& name) {
    scenes_.erase(name);  // read afresh, so the warnings come back too
    ContentReport report;
    definitions(name, report);
    return report;
}

// Both go together because cached definitions already contain their expanded prefabs; clearing
// prefabs alone would leave scenes with the old ones.
void SceneLibrary::clearCache() {
    scenes_.clear();
    prefabs_.clear();
}

}  // namespace engine
