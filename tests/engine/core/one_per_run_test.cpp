// An object that serves the whole run: its first copy is kept across loads, and the copy
// of each later load of its scene is gone before its scripts start.

#include "engine/core/one_per_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/core/fixture.h"

namespace enginetest {
namespace {

using engine::OnePerRun;

class OnePerRunTest : public RuntimeTest {
protected:
    OnePerRunTest() {
        // The start scene holds two such objects; the list holds none.
        scenes.scenes["Start"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
            for (const char* name : {"Manager", "Other"}) {
                GameObject& o = r.newObject(name, s, nullptr);
                o.addComponent<OnePerRun>();
                o.addComponent<Recorder>().label = name;
                made.push_back(&o);
            }
            make(r, s, made, "Plain");
        };
        scenes.scenes["List"] = [](Runtime&, Scene&, std::vector<GameObject*>&) {};
    }
    std::vector<std::string> kept() const {
        std::vector<std::string> names;
        for (const GameObject* o : rt.keptScene().roots()) names.push_back(o->name());
        return names;
    }
    static long startsOf(const std::string& label) {
        return std::count(journal().begin(), journal().end(), label + ":start");
    }
};

TEST_F(OnePerRunTest, TheFirstCopyStaysAndLaterOnesNeverStart) {
    ASSERT_TRUE(rt.loadNow("Start"));
    frames(1);
    for (int visit = 0; visit < 4; ++visit) {
        ASSERT_TRUE(rt.loadNow("List"));
        frames(1);
        ASSERT_TRUE(rt.loadNow("Start"));
        frames(1);
    }
    EXPECT_EQ(kept(), (std::vector<std::string>{"Manager", "Other"}));
    EXPECT_EQ(startsOf("Manager"), 1);
    EXPECT_EQ(startsOf("Other"), 1);
    EXPECT_EQ(startsOf("Plain"), 5) << "an object without it comes with every load";
}

}  // namespace
}  // namespace enginetest
