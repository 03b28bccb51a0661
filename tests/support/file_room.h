#pragma once
// A runtime on the real systems (the Box2D world, the event system, animation and a
// silent audio system) whose scenes are files the test writes into a content folder of its
// own, read by the scene library. A finger goes through the event system. The fixture
// registers the script types its scenes use.
//
// Canvases map 100 pixels to a world unit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/engine_types.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/scene_library.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animation_system.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "tests/support/content_folder.h"
#include "tests/support/finders.h"
#include "tests/support/log_capture.h"
#include "tests/support/pointer_steps.h"

namespace testkit {

using namespace engine;

inline constexpr float kPixelsPerUnit = 100;

class FileRoom : public ::testing::Test, public PointerSteps {
protected:
    // The animators play the controllers under `animations`, by default the folder's own.
    explicit FileRoom(const std::filesystem::path& animations = {})
        : animation{(animations.empty() ? content.path() : animations).string()} {
        registerEngineTypes();
        // Scenes check their controllers in their own folder: others are copied in.
        if (!animations.empty())
            std::filesystem::copy(animations / "animations", content.path() / "animations",
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        runtime.setSceneSource(&library);
        runtime.addSystem(physics);
        runtime.addSystem(events);
        runtime.addSystem(animation);
        runtime.addSystem(audio);
    }

    // Writes scenes/NAME.json and loads it. The library keeps what it has read: a scene
    // written again needs a name of its own.
    void loadFile(const std::string& name, const nlohmann::json& scene) {
        content.write("scenes/" + name + ".json", scene);
        ASSERT_TRUE(runtime.loadNow(name)) << ::testing::PrintToString(log->texts());
    }

    // Objects by path anywhere in the scene, shown or hidden.
    GameObject& object(const std::string& name) const { return requireObject(runtime, name); }
    Transform& at(const std::string& name) const { return object(name).transform(); }
    std::string parentOf(const std::string& name) const { return parentName(object(name)); }
    Rigidbody2D& body(const std::string& name) const {
        return object(name).getComponent<Rigidbody2D>();
    }
    BoxCollider2D& collider(const std::string& name) const {
        return object(name).getComponent<BoxCollider2D>();
    }
    Animator& animator(const std::string& name) const {
        return object(name).getComponent<Animator>();
    }
    AudioSource& source(const std::string& name) const {
        return object(name).getComponent<AudioSource>();
    }
    std::vector<std::string> missingReferences() const { return log.missingReferences(); }

    double gameTime() const { return runtime.time().now; }
    Vec2 screenOf(Vec3 world) const { return View::main(runtime).worldToScreen(world); }
    Vec2 screenOfCanvas(Vec2 canvas) const {
        return screenOf({canvas.x / kPixelsPerUnit, canvas.y / kPixelsPerUnit, 0});
    }

    void step() override { runtime.frame(1.0 / 60); }
    PointerDriver& pointers() override { return events; }

    LogCapture log;
    ContentFolder content;
    // The systems outlive the objects the runtime destroys.
    PhysicsWorld physics;
    AnimationSystem animation;
    AudioSystem audio{AudioOutput::Silent, content.path()};
    EventSystem events;
    SceneLibrary library{content.path().string()};
    Runtime runtime;
};

}  // namespace testkit
