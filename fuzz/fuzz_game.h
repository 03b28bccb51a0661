#pragma once
// The game of the shipped content for the scene and prefab fuzz targets: one scene
// ("Fuzz") and one prefab ("fuzz") come from the fuzz input instead of a file; the rest
// are the shipped files. Each input goes the way of a scene file: parsed, checked,
// built, then played for a few frames.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/content/scene_def.h"
#include "engine/core/scene_source.h"

namespace fuzz {

// The shipped content folder: $PLAYHOUSE_CONTENT, else the source tree's.
std::string contentRoot();

class FuzzGame : public engine::SceneSource {
public:
    FuzzGame();
    ~FuzzGame() override;

    // Plays the scene `sceneText`; `prefabText`, when given, is the prefab "fuzz".
    void play(std::string_view sceneText, std::string_view prefabText = {});

    std::shared_ptr<const engine::PreparedScene> prepare(std::string_view name,
                                                         std::string& error) override;

private:
    bool loadPrefab(const std::string& name, nlohmann::json& out, std::string& error);

    std::filesystem::path data_;
    std::unique_ptr<engine::GameHost> host_;
    engine::EngineParts parts_;
    std::string sceneText_, prefabText_;
    std::map<std::string, nlohmann::json> shippedPrefabs_;
};

}  // namespace fuzz
