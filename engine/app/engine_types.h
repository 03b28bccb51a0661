#pragma once

namespace engine {

// Makes every engine component (bodies, colliders, images, buttons, sounds...) known to
// scene content by name.
void registerEngineTypes();

}  // namespace engine
