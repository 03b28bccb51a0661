#pragma once
// `playhouse --bench draw [--frames N]`: for every shipped scene, the median time to
// draw one 1280 x 720 frame with SDL's software renderer, off screen.

#include <string>

namespace engine {

int benchDraw(const std::string& contentRoot, int frames);

}  // namespace engine
