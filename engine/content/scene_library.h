#pragma once
// The shipped scenes: content/scenes/NAME.json with prefabs from content/prefabs/.
// A scene is read and checked once and kept as definitions; later loads only build.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/scene_def.h"
#include "engine/core/scene_source.h"

namespace engine {

class SceneLibrary : public SceneSource {
public:
    explicit SceneLibrary(std::string contentRoot);

    std::shared_ptr<const PreparedScene> prepare(std::string_view name,
                                                 std::string& error) override;

    // Reads and checks one scene, warnings included (for --check).
    ContentReport check(const std::string& name);
    // Every scene file's name, sorted.
    std::vector<std::string> sceneNames() const;
    const std::string& root() const { return root_; }
    std::string sceneFile(const std::string& name) const;

    // The scene's definitions after a successful read, or nullptr.
    std::shared_ptr<const SceneDef> definitions(const std::string& name, ContentReport& report);
    // Forgets what was read, so the next load reads the files again.
    void clearCache();

private:
    bool loadPrefab(const std::string& name, nlohmann::json& out, std::string& error);

    std::string root_;
    std::map<std::string, std::shared_ptr<const SceneDef>, std::less<>> scenes_;
    std::map<std::string, nlohmann::json> prefabs_;
};

}  // namespace engine
