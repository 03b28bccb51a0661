#pragma once
// Where a run starts when no --scene names a place: the game's first scene, which the
// game registers, and the executable's own demo, which the window starts at while the
// content has no first scene and which the headless demo plays when no window opens.

#include <string>

namespace engine {

struct StartScenes {
    std::string first;       // the game's menu
    std::string demoScene;   // the window's start while `first` has no scene file
    std::string demoScript;  // a play script, relative to the content folder
};

void setFirstScene(std::string name);
void setDemo(std::string scene, std::string script);
const StartScenes& startScenes();

}  // namespace engine
