#pragma once
// `playhouse --bench draw [--frames N]`: for every shipped scene, the median time to
// draw one 1280 x 720 frame with SDL's software renderer, off screen.

#include <string>

namespace engine {

int benchDraw(const std::string& contentRoot, int frames);

// A scene drawn with one of its hidden objects shown (a full-screen panel that a press
// opens), measured after the scenes as they load. `shown` is a path from the scene root.
struct DrawView {
    std::string scene;
    std::string shown;
};
void addDrawView(DrawView view);

}  // namespace engine
