/*
 * Runs a whole headless game on scene and prefab texts held in memory. The constructor registers
 * the types, makes a temporary data folder and sets this object as the runtime's scene source;
 * each play then stores its texts and loads "Fuzz", whose content comes from prepare. There the
 * scene text is parsed, its prefabs are fetched through loadPrefab, and the result is wrapped for
 * building. One game serves many inputs: the texts are replaced each time, while shipped prefabs
 * stay parsed in memory.
 */
#include "fuzz/fuzz_game.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>

#include "app/demo/demo_scripts.h"
#include "bench/workloads/workloads.h"
#include "engine/content/json_file.h"
#include "engine/content/prefabs.h"
#include "engine/content/scene_builder.h"
#include "engine/content/scene_parser.h"
#include "engine/core/json_text.h"
#include "engine/core/type_info.h"
#include "game/register_types.h"

namespace fuzz {

namespace {

// Owns the parsed scene, and build only reads it.
class Prepared : public engine::PreparedScene {
public:
    explicit Prepared(engine::SceneDef def) : def_(std::move(def)) {}
    void build(engine::Runtime& runtime, engine::Scene& scene) const override {
        engine::buildScene(def_, runtime, scene);
    }

private:
    engine::SceneDef def_;
};

}  // namespace

std::string contentRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* root = std::getenv("PLAYHOUSE_CONTENT"); root && *root) return root;
    return PLAYHOUSE_CONTENT_DIR;
}

FuzzGame::FuzzGame() {
    // parseScene is given the shared type registry, so the types go in before the first play.
    game::registerGameTypes();
    demo::registerDemoTypes();
    workloads::registerWorkloadTypes();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "playhouse-fuzz-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so it needs a writable string.
    if (::mkdtemp(pattern.data())) data_ = pattern;
    host_ = std::make_unique<engine::GameHost>(
        engine::HostOptions{.contentRoot = contentRoot(), .dataDir = data_.string()});
    host_->network().setReachable(true);
    parts_ = engine::installEngineParts(*host_, engine::Front::Headless);
    host_->runtime().setSceneSource(this);
}

FuzzGame::~FuzzGame() {
    // The parts were installed on the host, so they go first; the folder goes last, after the host
    // that was given it.
    parts_ = {};
    host_.reset();
    std::error_code ec;
    if (!data_.empty()) std::filesystem::remove_all(data_, ec);
}

void FuzzGame::play(std::string_view sceneText, std::string_view prefabText) {
    sceneText_ = sceneText;
    prefabText_ = prefabText;
    // On disk too, where a fault in one of its values finds its line.
    if (!prefabText_.empty())
        std::ofstream(data_ / "fuzz.json", std::ios::binary)
            .write(prefabText_.data(), static_cast<std::streamsize>(prefabText_.size()));
    // Three steps of a sixtieth of a second make 0.05 seconds of play; a scene that fails to load
    // gets none.
    if (host_->loadScene("Fuzz"))
        for (int i = 0; i < 3; ++i) host_->frame(1.0 / 60);
    host_->log().clear();  // a run of millions of inputs keeps no lines
}

bool FuzzGame::loadPrefab(const std::string& name, nlohmann::json& out, std::string& error) {
    // With no prefab text, "fuzz" is looked up among the shipped files like other names.
    if (name == "fuzz" && !prefabText_.empty()) {
        auto parsed = engine::parseJsonText<nlohmann::json>(prefabText_, true, error);
        if (!parsed) return false;
        out = std::move(*parsed);
        return true;
    }
    if (auto it = shippedPrefabs_.find(name); it != shippedPrefabs_.end()) {
        out = it->second;
        return true;
    }
    // The name goes straight into a path, where "a/b" would mean a subfolder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        error = "not a prefab name";
        return false;
    }
    auto parsed = engine::readJsonFile(contentRoot() + "/prefabs/" + name + ".json", error);
    if (!parsed) return false;
    // The map keeps the parsed prefab and `out` gets a copy, so changes made to `out` do not reach
    // later inputs.
    out = shippedPrefabs_.emplace(name, std::move(*parsed)).first->second;
    return true;
}

std::shared_ptr<const engine::PreparedScene> FuzzGame::prepare(std::string_view name,
                                                               std::string& error) {
    // Only the fuzzed scene: a load of a shipped one by a button or timer is refused, so
    // every input starts from the same game.
    if (name != "Fuzz") {
        error = "only the fuzzed scene is loaded";
        return nullptr;
    }
    auto root = engine::parseJsonText<nlohmann::json>(sceneText_, true, error);
    if (!root) return nullptr;
    // The first callback gives a prefab's JSON and the second its file's path; both must pick out
    // the fuzzed prefab by the same test, or the path would belong to another file.
    engine::PrefabExpander prefabs([this](const std::string& n, nlohmann::json& out,
                                          std::string& e) { return loadPrefab(n, out, e); },
                                   [this](const std::string& n) {
                                       return n == "fuzz" && !prefabText_.empty()
                                                  ? (data_ / "fuzz.json").string()
                                                  : contentRoot() + "/prefabs/" + n + ".json";
                                   });
    engine::ParsedScene parsed = engine::parseScene(
        "Fuzz", "Fuzz.json", *root, prefabs, engine::TypeRegistry::instance(), contentRoot());
    if (!parsed.report.ok()) {
        error = parsed.report.errorText();
        return nullptr;
    }
    return std::make_shared<Prepared>(std::move(parsed.scene));
}

}  // namespace fuzz
