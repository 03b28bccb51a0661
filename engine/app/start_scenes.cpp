#include "engine/app/start_scenes.h"

namespace engine {

namespace {
StartScenes& registered() {
    static StartScenes scenes;
    return scenes;
}
}  // namespace

void setFirstScene(std::string name) {
    registered().first = std::move(name);
}

void setDemo(std::string scene, std::string script) {
    registered().demoScene = std::move(scene);
    registered().demoScript = std::move(script);
}

const StartScenes& startScenes() {
    return registered();
}

}  // namespace engine
