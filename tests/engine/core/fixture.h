/*
 * Lets a test build scenes from lambdas, drive a Runtime frame by frame and read back what the
 * scripts did. Recorder scripts write each event as a "label:what" line into one journal shared by
 * the whole test program, and the fixture empties it as each test begins. A test fills the scene
 * source, loads a scene, then steps frames of 1/60 s and compares the journal and the captured
 * log.
 */
#pragma once
// A small runtime fixture: scenes built from lambdas and a script that records what
// the engine calls on it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/support/built_scenes.h"
#include "tests/support/frame_steps.h"
#include "tests/support/log_capture.h"

namespace enginetest {

using namespace engine;

// Being inline with a function-local static, this gives every source file of the program the same
// list. Lines stay in it until someone clears it.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Records lifecycle events and offers operations and routines by name.
class Recorder : public Described<Recorder> {
public:
    static constexpr const char* kTypeName = "Recorder";
    static void describe(TypeBuilder<Recorder>& t) {
        t.field("target", &Recorder::target).field("list", &Recorder::list);
        t.operation("Tick", &Recorder::Tick).operation("Hide", &Recorder::Hide);
        t.operation("Load", &Recorder::Load).operation("UseTarget", &Recorder::UseTarget);
        t.routine("Blink", &Recorder::Blink).routine("Fade", &Recorder::Fade);
    }

    Ref<GameObject> target;
    RefList<GameObject> list;
    std::string label = "r";
    std::function<void(Recorder&)> onFrame;

    void note(const std::string& what) { journal().push_back(label + ":" + what); }

    void onAwake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void start() override { note("start"); }
    void frame() override {
        if (onFrame) onFrame(*this);
    }

    void Tick() { note("tick@" + std::to_string(runtime().time().frame)); }
    void Hide() { gameObject().setActive(false); }
    void Load() {
        loadScene("B");
        note("after load request");
    }
    void UseTarget() {
        note("before");
        // Throws MissingReference when the target is unbound or destroyed, and the "after" line is
        // then not written.
        target->setName("touched");
        note("after");
    }
    Routine Blink() {
        note("blink 0");
        co_await wait(1.0);
        note("blink 1");
        co_await wait(1.0);
        note("blink 2");
    }
    Routine Fade(Ref<GameObject> what) {
        note("fade " + what->name());
        co_await wait(0.5);
        note("faded " + what->name());
    }
};

// A type that no test object carries.
class Absent : public Described<Absent> {
public:
    static constexpr const char* kTypeName = "Absent";
};

using testkit::BuiltScene;
using testkit::LambdaScenes;

class RuntimeTest : public ::testing::Test, public virtual testkit::FrameSteps {
protected:
    RuntimeTest() {
        journal().clear();
        rt.setSceneSource(&scenes);
    }

    // An object in a scene being built, with a recorder labelled like the object.
    static GameObject& make(Runtime& r, Scene& s, std::vector<GameObject*>& made,
                            const std::string& name, Transform* parent = nullptr) {
        GameObject& o = r.newObject(name, s, parent);
        // The label is set while the scene is still being built, before awake runs, so even the
        // first line reads "a:awake" and not "r:awake".
        o.addComponent<Recorder>().label = name;
        made.push_back(&o);
        return o;
    }
    Recorder& recorder(std::string_view path) {
        // The true argument finds inactive objects too. The result is dereferenced at once, so the
        // path has to name an object that exists.
        return rt.findObject(path, true)->getComponent<Recorder>();
    }
    // Sixty of these make a second, so a wait of 0.5 s takes 30 frames.
    void step() override { rt.frame(1.0 / 60); }
    std::vector<std::string> debugLines() const { return log->texts(LogLevel::Debug); }

    testkit::LogCapture log;
    Runtime rt;
    LambdaScenes scenes;
};

}  // namespace enginetest
