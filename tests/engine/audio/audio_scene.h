#pragma once
// Scenes with sound for tests: objects made with Runtime::newObject and woken as content
// wakes them, on a runtime with a silent AudioSystem playing from a SoundFolder.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/fixture.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "sound_folder.h"
#include "tests/support/finders.h"
#include "tests/support/frame_steps.h"
#include "tests/support/log_capture.h"

namespace audiotest {

using namespace engine;

class AudioScene : public ::testing::Test, public testkit::FrameSteps {
protected:
    AudioScene() { runtime.addSystem(audio); }

    // Builds and loads a scene; `build` makes its objects with object() and sound().
    void load(const std::function<void()>& build) { ASSERT_TRUE(built.load(build)); }
    GameObject& object(const std::string& name, Transform* parent = nullptr) {
        return built.object(name, parent);
    }
    AudioSource& sound(const std::string& name, const std::string& clip,
                       Transform* parent = nullptr) {
        AudioSource& source = object(name, parent).addComponent<AudioSource>();
        source.setClip(clip);
        return source;
    }

    // Sets a field by its content name, as a scene file does.
    static void setField(AudioSource& source, const char* field, FieldValue value) {
        source.type().field(field)->set(source, value);
    }

    GameObject& find(const std::string& path) { return testkit::requireObject(runtime, path); }
    AudioSource& source(const std::string& path) { return find(path).getComponent<AudioSource>(); }

    void step() override { runtime.frame(1.0 / 60); }
    // The mix at this moment. The silent mixer runs on this thread between updates, so a
    // test may take one frame from it; that moves its voices on by 1/48000 s.
    float level() {
        float stereo[2] = {};
        const_cast<Mixer*>(audio.engine().silentMixer())->mix(stereo, 1);
        return stereo[0];
    }
    std::vector<std::string> warnings() const { return log.at(LogLevel::Warning); }

    testkit::LogCapture log;
    SoundFolder folder;
    AudioSystem audio{AudioOutput::Silent, folder.root};  // outlives the runtime's objects
    Runtime runtime;
    enginetest::BuiltScene built{runtime};
};

}  // namespace audiotest
