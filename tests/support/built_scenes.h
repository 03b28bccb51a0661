#pragma once
// Scenes made by functions instead of files: registered by name, built when they load, their
// objects woken as content wakes them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"

namespace testkit {

using namespace engine;

// Scenes made by functions, registered by name.
class LambdaScenes : public SceneSource {
public:
    using Builder = std::function<void(Runtime&, Scene&, std::vector<GameObject*>&)>;
    std::map<std::string, Builder, std::less<>> scenes;

    std::shared_ptr<const PreparedScene> prepare(std::string_view name,
                                                 std::string& error) override {
        auto it = scenes.find(name);
        if (it == scenes.end()) {
            error = "no such scene";
            return nullptr;
        }
        struct Prepared : PreparedScene {
            Builder build_;
            void build(Runtime& rt, Scene& scene) const override {
                std::vector<GameObject*> made;
                build_(rt, scene, made);
                rt.wake(made);
            }
        };
        auto p = std::make_shared<Prepared>();
        p->build_ = it->second;
        return p;
    }
};

// The runtime's scene source for fixtures that build their objects in place: a scene's
// `build` makes its objects with object() while it loads.
class BuiltScene {
public:
    explicit BuiltScene(Runtime& runtime) : runtime_(runtime) { runtime.setSceneSource(&scenes); }

    void define(const std::string& name, std::function<void()> build) {
        scenes.scenes[name] = [this, build](Runtime&, Scene& scene,
                                            std::vector<GameObject*>& made) {
            building_ = &scene;
            made_ = &made;
            build();
            building_ = nullptr;
            made_ = nullptr;
        };
    }
    // One scene of its own, loaded at once.
    bool load(const std::function<void()>& build) {
        define("test", build);
        return runtime_.loadNow("test");
    }
    GameObject& object(const std::string& name, Transform* parent = nullptr) {
        GameObject& o = runtime_.newObject(name, *building_, parent);
        made_->push_back(&o);
        return o;
    }

    LambdaScenes scenes;

private:
    Runtime& runtime_;
    Scene* building_ = nullptr;
    std::vector<GameObject*>* made_ = nullptr;
};

}  // namespace testkit
