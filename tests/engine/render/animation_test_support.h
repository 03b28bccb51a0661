#pragma once
// A runtime with an animation system and a content folder of its own, into which tests
// write the controllers they play.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/animation_library.h"
#include "engine/render/animation_system.h"
#include "tests/engine/core/fixture.h"
#include "tests/engine/render/render_test_support.h"

namespace enginetest {

class AnimationTest : public RuntimeTest {
protected:
    AnimationTest() {
        std::filesystem::create_directories(content / "animations");
        rt.addSystem(system);
    }
    ~AnimationTest() override { rt.removeSystem(system); }

    void writeController(const std::string& name, const std::string& text) {
        std::ofstream(content / ("animations/" + name + ".json")) << text;
    }
    std::string controllerFile(const std::string& name) const {
        return (std::filesystem::path(content / "animations") / (name + ".json")).string();
    }
    // Loads a scene of one root built by `build`, whose objects wake in `made` order.
    void load(LambdaScenes::Builder build) {
        scenes.scenes["Test"] = std::move(build);
        ASSERT_TRUE(rt.loadNow("Test"));
    }
    using RuntimeTest::step;  // one frame of 1/60 s, beside frames of a length of the test's
    void step(double dt, int count = 1) {
        for (int i = 0; i < count; ++i) rt.frame(dt);
    }

    engine::TempFolder content;
    AnimationSystem system{content / ""};
};

}  // namespace enginetest
