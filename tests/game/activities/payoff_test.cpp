/*
 * Presses two buttons wired to a Payoff and watches whether its particles or its sound run. The
 * test walks one object through finish, repeated finish, undo and finish again, so each step
 * relies on the state the last one left.
 */
#include "game/activities/payoff.h"

#include <gtest/gtest.h>

#include "drag_room.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"

namespace activitytest {
namespace {

// A payoff with its effect and sound, and two buttons standing for the activity: one says
// the goal holds, the other that it was undone.
class Cheer : public DragRoom {
protected:
    Cheer() {
        json objects = json::array();
        objects.push_back(
            thing("Payoff", {},
                  {{{"type", "Payoff"}, {"particles", "#Effect"}, {"sound", "#Cheer sound"}}}));
        objects.push_back(thing("Cheer sound", {}, {{{"type", "AudioSource"}, {"clip", "pop"}}}));
        objects.push_back(thing("Effect", {0, 300},
                                {{{"type", "ParticleSystem"},
                                  {"playOnAwake", false},
                                  {"loop", false},
                                  {"duration", 0.3}}}));
        // The first letter picks the side: "Finish" sits at x = -200, "Rearm" at 200, far enough
        // apart for 80 px buttons. The name doubles as the method called.
        for (const char* call : {"Finish", "Rearm"})
            objects.push_back(thing(
                call, {call[0] == 'F' ? -200.0f : 200.0f, 0},
                {{{"type", "Image"}, {"width", 80}, {"height", 80}},
                 {{"type", "Button"}, {"onClick", {{{"target", "#Payoff"}, {"call", call}}}}}}));
        load(objects);
    }
    void tap(const std::string& name) {
        press(screenOf(at(name).position()));
        release();
    }
    // Either sign counts, so a false result means that both the effect and the sound are at rest.
    bool cheering() {
        return object("Effect").getComponent<ParticleSystem>().isEmitting() ||
               object("Cheer sound").getComponent<AudioSource>().isPlaying();
    }
};

TEST_F(Cheer, CheersOncePerFinishAndAgainOnlyAfterTheGoalWasUndone) {
    EXPECT_FALSE(cheering());
    tap("Finish");
    EXPECT_TRUE(cheering());
    // Lets the 0.3 s effect and the sound run out; otherwise the next check would see the first
    // cheer still going.
    seconds(2);
    tap("Finish");  // the goal still holds: no second cheer
    EXPECT_FALSE(cheering());
    tap("Rearm");
    EXPECT_FALSE(cheering());
    tap("Finish");
    EXPECT_TRUE(cheering());
}

}  // namespace
}  // namespace activitytest
