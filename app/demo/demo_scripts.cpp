#include "app/demo/demo_scripts.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/runtime.h"

namespace demo {

using namespace engine;

// Rings once after `delay` seconds, then every `every` seconds.
class DemoClock : public Described<DemoClock> {
public:
    static constexpr const char* kTypeName = "DemoClock";
    static void describe(TypeBuilder<DemoClock>& t) {
        t.field("delay", &DemoClock::delay).range(0, 3600);
        t.field("every", &DemoClock::every).range(0, 3600);
        t.operation("Chime", &DemoClock::Chime);
    }
    float delay = 1;
    float every = 0;

    void start() override {
        // Zero, the default, or a negative period means a single ring; only a positive one
        // repeats.
        if (every > 0)
            invokeRepeating("Chime", delay, every);
        else
            invoke("Chime", delay);
    }
    void Chime() { logInfo("demo: chime " + gameObject().name()); }
};

// Switches `light` on and off a few times with a waiting routine.
class DemoBlinker : public Described<DemoBlinker> {
public:
    static constexpr const char* kTypeName = "DemoBlinker";
    static void describe(TypeBuilder<DemoBlinker>& t) {
        t.field("light", &DemoBlinker::light).field("times", &DemoBlinker::times).range(0, 1000);
        t.routine("Blink", &DemoBlinker::Blink);
    }
    Ref<GameObject> light;
    int times = 3;

    void start() override { startRoutine("Blink"); }
    Routine Blink() {
        // The wait comes first, so three turns switch at about 0.5, 1.0 and 1.5 seconds. Each turn
        // inverts the current state: a light that starts on goes off, on, off, and an even count
        // leaves it as it was. With zero or fewer turns only the log line runs.
        for (int i = 0; i < times; ++i) {
            co_await wait(0.5);
            light->setActive(!light->activeSelf());
        }
        logInfo("demo: blinked " + std::to_string(times) + " times");
    }
};

// Loads `next` after `after` seconds.
class DemoLoader : public Described<DemoLoader> {
public:
    static constexpr const char* kTypeName = "DemoLoader";
    static void describe(TypeBuilder<DemoLoader>& t) {
        t.field("next", &DemoLoader::next).field("after", &DemoLoader::after).range(0, 3600);
        t.operation("Next", &DemoLoader::Next);
    }
    std::string next;
    float after = 2;

    void start() override { invoke("Next", after); }
    void Next() {
        logInfo("demo: loading " + next);
        loadScene(next);
    }
};

class DemoKeeper;

// The demo's own state for the run, beside the game's.
struct DemoState {
    Ref<DemoKeeper> keeper;  // the one keeper the run has; its object is kept across loads
};

// Keeps its object across loads and says hello in every scene it reaches. The demo scene
// loaded again brings a copy, which goes: one keeper is all the run has.
class DemoKeeper : public Described<DemoKeeper> {
public:
    static constexpr const char* kTypeName = "DemoKeeper";
    static void describe(TypeBuilder<DemoKeeper>&) {}

    void onAwake() override {
        Ref<DemoKeeper>& keeper = runtime().state<DemoState>().keeper;
        if (keeper.alive() && !(keeper == Ref<DemoKeeper>(*this))) {
            runtime().destroy(gameObject());
            return;
        }
        keeper = Ref<DemoKeeper>(*this);
        runtime().keepAcrossLoads(gameObject());
    }
    void frame() override {
        const std::string& scene = runtime().activeScene()->name();
        if (scene == lastScene_) return;
        lastScene_ = scene;
        logInfo("demo: keeper in " + scene);
    }

private:
    std::string lastScene_;
};

// The demo's big button: says so in the log and shows or hides its cheer.
class DemoButton : public Described<DemoButton> {
public:
    static constexpr const char* kTypeName = "DemoButton";
    static void describe(TypeBuilder<DemoButton>& t) {
        t.field("cheer", &DemoButton::cheer);
        t.operation("Pressed", &DemoButton::Pressed);
    }
    Ref<GameObject> cheer;

    void Pressed() {
        logInfo("demo: button pressed");
        cheer->setActive(!cheer->activeSelf());
    }
};

void registerDemoTypes() {
    registerType<DemoClock>();
    registerType<DemoBlinker>();
    registerType<DemoLoader>();
    registerType<DemoKeeper>();
    registerType<DemoButton>();
}

}  // namespace demo
