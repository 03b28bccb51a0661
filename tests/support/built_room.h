#pragma once
// A runtime on the real event system, animation and a silent audio system over a content
// folder of the test's own, whose scenes are built in place (`built`): the objects are
// made in code and woken as content wakes them. A finger goes through the event system.
// The fixture registers its script types and writes the controllers its animators play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/render/animation_system.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "tests/support/built_scenes.h"
#include "tests/support/content_folder.h"
#include "tests/support/finders.h"
#include "tests/support/log_capture.h"
#include "tests/support/pointer_steps.h"

namespace testkit {

using namespace engine;

class BuiltRoom : public ::testing::Test, public PointerSteps {
protected:
    BuiltRoom() {
        registerEngineTypes();
        rt.addSystem(events);
        rt.addSystem(animation);
        rt.addSystem(audio);
    }

    // A root "Canvas" of the scene being built, whose scale makes one canvas pixel one
    // screen pixel under the default camera.
    GameObject& canvas() {
        GameObject& c = built.object("Canvas");
        const float perPixel = 1 / View::main(rt).pixelsPerUnit();
        c.transform().setLocalScale({perPixel, perPixel, perPixel});
        return c;
    }

    GameObject& find(const std::string& path) { return requireObject(rt, path); }
    std::vector<std::string> missingReferences() const { return log.missingReferences(); }

    void step() override { rt.frame(1.0 / 60); }
    double gameTime() const { return rt.time().now; }
    PointerDriver& pointers() override { return events; }

    LogCapture log;
    ContentFolder content;
    // The systems outlive the runtime's objects.
    EventSystem events;
    AnimationSystem animation{content.path().string()};
    AudioSystem audio{AudioOutput::Silent, content.path()};
    Runtime rt;
    BuiltScene built{rt};
};

}  // namespace testkit
