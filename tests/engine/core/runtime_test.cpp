/*
 * Checks the order in which the runtime calls scripts, fires timed calls, resumes routines and
 * swaps scenes, and what goes on after a fault in a handler. A typical test registers scene
 * builders by name, loads one at once with loadNow and then advances whole frames, so the expected
 * times are counts of 1/60 s. Results are read mostly from the journal, where order can matter as
 * much as content, and from the captured log. A Recorder reference is good only while its object
 * lives, so tests fetch it after the load and stop using it once its scene is left.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <functional>

#include "fixture.h"

namespace enginetest {
namespace {

// Matches a whole entry, so "a:tick@1" is not satisfied by "a:tick@12".
bool hasLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// rfind with position 0 tries the match at the start of the line only, which makes it a prefix
// test that does not search the rest.
int countPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

TEST_F(RuntimeTest, LifecycleRunsAwakeThenEnableThenStartAtTheNextFrame) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "a");
        make(r, s, made, "b").setActive(false);
    };
    ASSERT_TRUE(rt.loadNow("A"));
    // The load itself wakes every object, the inactive "b" included, before it enables any. "b"
    // gets no enable because it is not active, and no start appears yet because start waits for a
    // frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:awake", "b:awake", "a:enable"}));
    frames(1);
    EXPECT_EQ(journal().back(), "a:start");
    // The true argument is needed because "b" is still inactive. Its start was held back until now
    // and comes with the next frame.
    rt.findObject("b", true)->setActive(true);
    frames(1);
    EXPECT_EQ(countPrefix(journal(), "b:start"), 1);
    frames(2);
    EXPECT_EQ(countPrefix(journal(), "a:start"), 1) << "start runs once";
}

TEST_F(RuntimeTest, MissingReferenceEndsOnlyTheCurrentHandler) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "a");
        make(r, s, made, "b");
    };
    ASSERT_TRUE(rt.loadNow("A"));
    // UseTarget writes "before", then throws on the unbound target. The runtime catches that per
    // handler, so each of the two frames gives one "before", no "after" and one log line, while
    // "b" still gets its frame.
    recorder("a").onFrame = [](Recorder& self) { self.UseTarget(); };  // target unbound
    recorder("b").onFrame = [](Recorder& self) { self.note("frame"); };
    frames(2);
    EXPECT_EQ(countPrefix(journal(), "a:before"), 2) << "steps before the fault keep effect";
    EXPECT_EQ(countPrefix(journal(), "a:after"), 0);
    EXPECT_EQ(countPrefix(journal(), "b:frame"), 2) << "later handlers still run";
    const auto lines = debugLines();
    EXPECT_EQ(countPrefix(lines, "missing reference:"), 2) << "one line per failed handler";
    EXPECT_TRUE(hasLine(lines,
                        "missing reference: scene 'A', object 'a', script 'Recorder', handler "
                        "'frame': Recorder.target: not bound"));
}

// Each way of naming an operation or routine is tried with a name Recorder does not describe. The
// fault must end the handler and be logged at Error level, where a missing reference is logged at
// Debug.
TEST_F(RuntimeTest, AnUnknownOperationNameIsAnErrorOfItsHandlerNotACrash) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "a");
        make(r, s, made, "b");
    };
    ASSERT_TRUE(rt.loadNow("A"));
    struct Case {
        const char* what;
        std::function<void(Recorder&)> use;
        const char* fault;
    };
    const Case cases[] = {
        {"invoke", [](Recorder& r) { r.invoke("Tock", 1); }, "Recorder has no operation 'Tock'"},
        {"invokeRepeating", [](Recorder& r) { r.invokeRepeating("Tock", 0, 1); },
         "Recorder has no operation 'Tock'"},
        {"cancelInvoke", [](Recorder& r) { r.cancelInvoke("Tock"); },
         "Recorder has no operation 'Tock'"},
        {"call", [](Recorder& r) { r.call("Tock"); }, "Recorder has no operation 'Tock'"},
        {"startRoutine", [](Recorder& r) { r.startRoutine("Wink"); },
         "Recorder has no routine 'Wink'"},
        {"stopRoutine", [](Recorder& r) { r.stopRoutine("Wink"); },
         "Recorder has no routine 'Wink'"},
    };
    recorder("b").onFrame = [](Recorder& self) { self.note("frame"); };
    for (const auto& c : cases) {
        // Both records are emptied for each case, so the counts of one and the single log line
        // below belong to this case alone.
        journal().clear();
        log->clear();
        // Capturing c by reference is sound because it names an element of the cases array, which
        // lives until the test ends. Each pass replaces the handler of the pass before.
        recorder("a").onFrame = [&c](Recorder& self) {
            c.use(self);
            self.note("after");
        };
        frames(1);
        EXPECT_EQ(countPrefix(journal(), "a:after"), 0) << c.what << ": the handler ends";
        EXPECT_EQ(countPrefix(journal(), "b:frame"), 1) << c.what << ": later handlers run";
        // Comparing the whole list also proves that the fault was logged once and that no other
        // error came with it.
        EXPECT_EQ(log->texts(LogLevel::Error),
                  std::vector<std::string>{
                      std::string("unknown operation: scene 'A', object 'a', script 'Recorder', "
                                  "handler 'frame': ") +
                      c.fault})
            << c.what;
    }
}

TEST_F(RuntimeTest, MissingReferenceMessagesSayWhatIsMissing) {
    GameObject* gone = nullptr;
    scenes.scenes["A"] = [&](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        GameObject& a = make(r, s, made, "a");
        gone = &make(r, s, made, "gone");
        // The reference is bound while the scene is built, so the first case below sees a target
        // that was valid and then went, not one that was never set.
        a.getComponent<Recorder>().target = Ref<GameObject>(*gone);
    };
    ASSERT_TRUE(rt.loadNow("A"));
    Recorder& a = recorder("a");
    struct Case {
        const char* what;
        std::function<void()> use;
        const char* message;
    };
    const Case cases[] = {
        {"destroyed object",
         [&] {
             rt.destroy(*gone);
             a.target.get();
         },
         "Recorder.target: object destroyed"},
        {"past the end", [&] { a.list[3]; }, "Recorder.list: no element 3 in a list of 0"},
        {"missing component", [&] { a.gameObject().getComponent<Absent>(); }, "no Absent on 'a'"},
    };
    for (const auto& c : cases) {
        try {
            // The fault is raised outside any handler and caught here, so its text is the bare
            // reason. In a log line the runtime puts the scene, object, script and handler in
            // front of it.
            c.use();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const MissingReference& e) {
            if (c.message) {
                EXPECT_EQ(std::string(e.what()), c.message) << c.what;
            }
        }
    }
    EXPECT_FALSE(a.target.alive());
}

TEST_F(RuntimeTest, TimedCallsFireInDueOrderOnHiddenObjectsAndDieWithTheScene) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "a");
    };
    scenes.scenes["B"] = [](Runtime&, Scene&, std::vector<GameObject*>&) {};
    ASSERT_TRUE(rt.loadNow("A"));
    Recorder& a = recorder("a");
    // The calls are made out of due order on purpose: Hide is due at 0.1 s although it is asked
    // for after the Tick due at 0.5 s.
    a.invoke("Tick", 0.5);
    a.invoke("Hide", 0.1);
    a.invokeRepeating("Tick", 0.2, 0.2);
    frames(6);  // 0.1 s
    EXPECT_FALSE(a.gameObject().activeSelf());
    frames(30);  // 0.6 s: repeating at 0.2, 0.4, single at 0.5, repeating at 0.6
    EXPECT_EQ(countPrefix(journal(), "a:tick@"), 4) << "calls fire on a hidden object";
    // The first repeat is due at 0.2 s, which is 12 frames of 1/60 s. The other three ticks fall
    // in frames 24, 30 and 36.
    EXPECT_TRUE(hasLine(journal(), "a:tick@12"));
    // Cancelling by name ends the repeating call, so the Tick asked for next is the only one left
    // to be lost with the scene.
    a.cancelInvoke("Tick");
    EXPECT_FALSE(a.isInvoking("Tick"));
    a.invoke("Tick", 1.0);
    // The object behind a is destroyed by this load, so a is not used after it. The 120 frames
    // that follow last 2 s, well past the 1 s at which the pending Tick was due.
    ASSERT_TRUE(rt.loadNow("B"));
    frames(120);
    EXPECT_EQ(countPrefix(journal(), "a:tick@"), 4) << "a call dies with its scene";
    EXPECT_EQ(rt.timers().size(), 0u);
}

TEST_F(RuntimeTest, TimedCallsDueTogetherRunInCallOrder) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "a");
        make(r, s, made, "b");
    };
    ASSERT_TRUE(rt.loadNow("A"));
    // "b" asks first although "a" was made first, so the expected order can only come from the
    // order of the calls and not from the order in the scene.
    recorder("b").invoke("Tick", 5);
    recorder("a").invoke("Tick", 5);
    // 299 frames are about 4.983 s, one frame short. Adding 1/60 three hundred times need not give
    // exactly 5 in floating point, so the next check also pins that rounding does not delay the
    // calls by a frame.
    frames(299);
    EXPECT_EQ(countPrefix(journal(), "b:tick"), 0);
    frames(1);  // 300 frames of 1/60 s reach 5 s
    const auto& j = journal();
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[j.size() - 2], "b:tick@300");
    EXPECT_EQ(j[j.size() - 1], "a:tick@300");
}

TEST_F(RuntimeTest, ARepeatingCallFasterThanAFrameBlocksNoOtherCall) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "fast");
        make(r, s, made, "once");
    };
    ASSERT_TRUE(rt.loadNow("A"));
    // The first frame reaches about 0.0167 s. By 0.0105 s this call would have come due eleven
    // times, at 0, 0.001 and so on up to 0.010, so a queue that served each of them first would
    // hold up the other call.
    recorder("fast").invokeRepeating("Tick", 0, 0.001);
    recorder("once").invoke("Tick", 0.0105);
    frames(3);
    EXPECT_TRUE(hasLine(journal(), "once:tick@1")) << "due at 0.0105 s, so in the first frame";
    EXPECT_EQ(countPrefix(journal(), "fast:tick@"), 3) << "a repeating call runs once a frame";
    recorder("fast").cancelInvoke("Tick");
    EXPECT_EQ(rt.timers().size(), 0u);
}

TEST_F(RuntimeTest, RoutinesWaitAndStopOnDeactivationOrByName) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        GameObject& parent = make(r, s, made, "parent");
        make(r, s, made, "child", &parent.transform());
    };
    ASSERT_TRUE(rt.loadNow("A"));
    Recorder& child = recorder("parent/child");
    child.startRoutine("Blink");
    EXPECT_EQ(journal().back(), "child:blink 0") << "the first steps run at once";
    frames(60);
    EXPECT_EQ(journal().back(), "child:blink 1");
    // Switching off and on again happens between two frames, so the routine must be stopped by the
    // deactivation itself. A check made only once a frame would see an active object and let it go
    // on.
    rt.findObject("parent")->setActive(false);  // the child becomes inactive through it
    rt.findObject("parent", true)->setActive(true);
    frames(120);
    EXPECT_EQ(countPrefix(journal(), "child:blink 2"), 0) << "deactivation stopped it";

    child.startRoutine("Blink");
    child.stopRoutine("Blink");
    frames(120);
    // The one "blink 1" counted here is from the first run. The second run was stopped during its
    // first wait.
    EXPECT_EQ(countPrefix(journal(), "child:blink 1"), 1) << "stopped by name";

    Recorder& parent = recorder("parent");
    parent.startRoutine("Fade", child.gameObject());
    // Fade waits 0.5 s, which is 30 frames. Once it has run to its end it must also leave the
    // runtime's list, as the size below shows.
    frames(30);
    EXPECT_EQ(journal().back(), "parent:faded child") << "a routine takes an object argument";
    EXPECT_EQ(rt.routines().size(), 0u);
}

TEST_F(RuntimeTest, ALoadRequestedMidHandlerLetsTheHandlerFinish) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "a");
    };
    scenes.scenes["B"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "b");
    };
    ASSERT_TRUE(rt.loadNow("A"));
    recorder("a").onFrame = [](Recorder& self) {
        // The condition keeps the request to the time when "A" is active, so the handler cannot
        // ask for another load once "B" is in.
        if (self.runtime().activeScene()->name() == "A") self.Load();
    };
    // One frame is enough for both halves: the handler runs to its end, and the requested load is
    // carried out before the frame is over.
    frames(1);
    const auto& j = journal();
    auto after = std::find(j.begin(), j.end(), "a:after load request");
    auto destroyed = std::find(j.begin(), j.end(), "a:destroy");
    // Both lines must be found before their order is compared. If the destroy line were absent its
    // iterator would be the end, and the comparison would pass without proving anything.
    ASSERT_NE(after, j.end());
    ASSERT_NE(destroyed, j.end());
    EXPECT_LT(after, destroyed);
    EXPECT_EQ(rt.activeScene()->name(), "B");
}

TEST_F(RuntimeTest, KeptObjectsSurviveLoadsAndABadSceneKeepsTheCurrentOne) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        GameObject& music = make(r, s, made, "music");
        make(r, s, made, "note", &music.transform());
        make(r, s, made, "a");
    };
    scenes.scenes["B"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "b");
    };
    ASSERT_TRUE(rt.loadNow("A"));
    Recorder& note = recorder("music/note");
    // The child is passed, yet "music" has to stay as well, since the path "music/note" is looked
    // up after the load.
    rt.keepAcrossLoads(note.gameObject());  // keeps its whole root
    note.invoke("Tick", 1);
    ASSERT_TRUE(rt.loadNow("B"));
    frames(60);
    EXPECT_NE(rt.findObject("music/note"), nullptr);
    EXPECT_EQ(rt.findObject("a", true), nullptr);
    EXPECT_TRUE(hasLine(journal(), "note:tick@60")) << "its timed calls go on";

    // A name without a builder makes the load return false. The check must come before the current
    // scene is torn down, or "b" would be lost with nothing to replace it.
    EXPECT_FALSE(rt.loadNow("Nowhere"));
    EXPECT_EQ(rt.activeScene()->name(), "B");
    EXPECT_NE(rt.findObject("b"), nullptr);
    EXPECT_TRUE(hasLine(log->texts(LogLevel::Error), "cannot load scene 'Nowhere': no such scene"));
}

// Runs an action of the test's own when its object is destroyed.
class DestroyAction : public Described<DestroyAction> {
public:
    static constexpr const char* kTypeName = "DestroyAction";
    std::function<void()> action;
    // The action has to be set before the object goes, because calling an empty std::function
    // throws.
    void onDestroy() override { action(); }
};

TEST_F(RuntimeTest, LeavingASceneDestroysEachRootOnceWhateverItsHandlersDo) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        for (const char* name : {"first", "second", "moved", "last"}) make(r, s, made, name);
    };
    scenes.scenes["B"] = [](Runtime&, Scene&, std::vector<GameObject*>&) {};
    // While the roots of "A" are being destroyed, a handler removes one root and moves another out
    // of the scene. Walking a list that changes underfoot could skip "last", destroy "second"
    // twice or take "moved" along.
    ASSERT_TRUE(rt.loadNow("A"));
    GameObject& keeper = rt.createObject("keeper");
    rt.keepAcrossLoads(keeper);
    // The first root's last act destroys the second and moves the third under a kept
    // object: the second is destroyed once, the third now belongs to the kept tree.
    rt.findObject("first")->addComponent<DestroyAction>().action = [this, &keeper] {
        rt.destroy(*rt.findObject("second"));
        rt.findObject("moved")->transform().setParent(&keeper.transform());
    };
    journal().clear();

    ASSERT_TRUE(rt.loadNow("B"));

    EXPECT_EQ(countPrefix(journal(), "first:destroy"), 1);
    EXPECT_EQ(countPrefix(journal(), "second:destroy"), 1);
    EXPECT_EQ(countPrefix(journal(), "last:destroy"), 1);
    EXPECT_EQ(countPrefix(journal(), "moved:destroy"), 0);
    EXPECT_NE(rt.findObject("keeper/moved"), nullptr);
    EXPECT_TRUE(rt.activeScene()->roots().empty());
    // "moved" is a child of the keeper by now, so the kept scene still has a single root.
    ASSERT_EQ(rt.keptScene().roots().size(), 1u);
    EXPECT_EQ(rt.keptScene().roots()[0], &keeper);
}

TEST_F(RuntimeTest, ScenesLoadedOverAndOverLeaveTheHeapWhereItWas) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "a");
    };
    scenes.scenes["B"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "b");
    };
    auto loads = [this](int n) {
        for (int i = 0; i < n; ++i) {
            // The scenes alternate, beginning with "B". Both counts passed below are even, so each
            // run ends in "A" and the two heap readings are taken with the same scene loaded.
            ASSERT_TRUE(rt.loadNow(i % 2 ? "A" : "B"));
            frames(1);
            // The log and the journal grow with every load, so they are emptied to keep their
            // lines out of the measurement.
            log->clear();
            journal().clear();
        }
    };
    // A first run lets buffers that grow once and are then reused reach their size before the heap
    // is read.
    loads(50);
    const auto before = static_cast<long>(mallinfo2().uordblks);
    loads(2000);
    // The bound is about 4 bytes a load. A leak of 16 bytes a load would already add 32000 bytes
    // over the 2000 loads, against the 8192 allowed.
    EXPECT_LT(static_cast<long>(mallinfo2().uordblks) - before, 8 * 1024);
}

TEST_F(RuntimeTest, DisabledScriptGetsNoFrameButItsTimedCallsStillFire) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        make(r, s, made, "a");
    };
    ASSERT_TRUE(rt.loadNow("A"));
    Recorder& a = recorder("a");
    a.onFrame = [](Recorder& self) { self.note("frame"); };
    frames(1);
    // Disabling the script stops its frame calls only. The Tick asked for while it is disabled
    // still fires, once in the three frames.
    a.setEnabled(false);
    a.invoke("Tick", 0);
    frames(3);
    EXPECT_EQ(countPrefix(journal(), "a:frame"), 1);
    EXPECT_EQ(countPrefix(journal(), "a:tick"), 1);
    a.setEnabled(true);
    frames(1);
    EXPECT_EQ(countPrefix(journal(), "a:frame"), 2);
}

TEST_F(RuntimeTest, CopyingAnObjectCopiesComponentsChildrenAndInnerReferences) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        GameObject& tree = make(r, s, made, "tree");
        GameObject& leaf = make(r, s, made, "leaf", &tree.transform());
        GameObject& outside = make(r, s, made, "outside");
        auto& rec = tree.getComponent<Recorder>();
        // One reference points inside the tree and one outside it. The copy must point to its own
        // leaf for the first and to the same outside object for the second.
        rec.target = Ref<GameObject>(leaf);
        rec.list.push_back(Ref<GameObject>(outside));
        tree.transform().setLocalPosition({1, 2, 0});
    };
    ASSERT_TRUE(rt.loadNow("A"));
    GameObject& original = *rt.findObject("tree");
    GameObject& copy = rt.instantiate(original);
    Recorder& copied = copy.getComponent<Recorder>();
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copied.target.find(), &copy.transform().child(0).gameObject());
    EXPECT_EQ(copied.list[0].find(), rt.findObject("outside"));
    EXPECT_EQ(copy.transform().position(), (Vec3{1, 2, 0}));
    // The copy starts like any new object, at the next frame, although the script it was copied
    // from belongs to a scene already loaded.
    EXPECT_FALSE(copied.started());
    frames(1);
    EXPECT_TRUE(copied.started());
}

TEST_F(RuntimeTest, FindsByPathTagAndType) {
    scenes.scenes["A"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        GameObject& car = make(r, s, made, "CAR");
        // These two are made without a Recorder, so the search by type below can meet only "CAR"
        // and "other". They are therefore added to the made list by hand.
        GameObject& mask = r.newObject("Mask", s, &car.transform());
        GameObject& stain = r.newObject("stain1", s, &mask.transform());
        stain.setTag("Player");
        made.push_back(&mask);
        made.push_back(&stain);
        make(r, s, made, "other").setTag("Player");
    };
    ASSERT_TRUE(rt.loadNow("A"));
    EXPECT_EQ(rt.findObject("CAR/Mask/stain1")->name(), "stain1");
    EXPECT_EQ(rt.findWithTag("Player").size(), 2u);
    EXPECT_EQ(rt.findObjectOfType<Recorder>()->label, "CAR");
    // Hiding the root hides "stain1" through it, though its own setting is unchanged. The tag
    // search drops from two to one, and the type search moves on from "CAR" to "other".
    rt.findObject("CAR")->setActive(false);
    EXPECT_EQ(rt.findObject("CAR/Mask/stain1"), nullptr) << "hidden objects are not found";
    EXPECT_NE(rt.findObject("CAR/Mask/stain1", true), nullptr);
    EXPECT_EQ(rt.findWithTag("Player").size(), 1u);
    EXPECT_EQ(rt.findObjectOfType<Recorder>()->label, "other");
}

}  // namespace
}  // namespace enginetest
