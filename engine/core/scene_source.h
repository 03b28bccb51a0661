#pragma once
// Where scenes come from. Content implements this; a load is prepared (read and
// validated) before the current scene is touched, so a bad scene never costs the
// one that is playing.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Runtime;
class Scene;

class PreparedScene {
public:
    virtual ~PreparedScene() = default;
    // Creates the scene's objects in `scene` and wakes them.
    virtual void build(Runtime& runtime, Scene& scene) const = 0;
};

class SceneSource {
public:
    virtual ~SceneSource() = default;
    // The scene ready to build, or nullptr with `error` saying what is wrong.
    virtual std::shared_ptr<const PreparedScene> prepare(std::string_view name,
                                                         std::string& error) = 0;
};

}  // namespace engine
