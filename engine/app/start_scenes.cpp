#include "engine/app/start_scenes.h"

namespace engine {

namespace {
StartScenes& registered() {
    // process-wide: the program's registration, made before any run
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
