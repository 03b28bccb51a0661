/*
 * Builds two answer marks and taps them to check how a mark steps through its looks, which sound
 * plays and what a separate cheer button starts. A mark is a holder with a script and a stack of
 * buttons on one spot, of which one is active at the start; a button's click calls the holder's
 * script, which switches the looks. The second mark is there to show that taps on the first leave
 * it alone. The tests read the result from which objects are shown and which sources are playing.
 */
#include "game/activities/answer_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drag_room.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"

namespace activitytest {
namespace {

// Two marks, each with its own script, the four mark buttons in one place and a tap sound
// of its own; a cheer button plays the first one's effect.
class Marks : public DragRoom {
protected:
    Marks() {
        json objects = json::array();
        for (int m = 1; m <= 2; ++m) {
            const std::string mark = "Mark " + std::to_string(m);
            // Mark 1 is at x -200 and mark 2 at x 100, far enough apart for buttons 80 wide that a
            // tap meets only one mark.
            const Vec2 at{-200.0f + 300 * (m - 1), 0};
            json holder = thing(mark, {},
                                {{{"type", "Particles"},
                                  {"particle", "#Effect"},
                                  {"sound", "#" + mark + " sound"},
                                  {"empty", "#" + mark + " empty"},
                                  {"tick", "#" + mark + " tick"},
                                  {"cross", "#" + mark + " cross"},
                                  {"zero", "#" + mark + " zero"}}});
            holder["children"] = json::array();
            objects.push_back(
                thing(mark + " sound", {}, {{{"type", "AudioSource"}, {"clip", "pop"}}}));
            // "other" is wired to the same call as the rest but is not among the looks the script
            // was given above, which is what the test of another name relies on.
            for (const char* look : {"empty", "tick", "cross", "zero", "other"}) {
                json b = thing(mark + " " + look, at,
                               {{{"type", "Image"}, {"width", 80}, {"height", 80}},
                                {{"type", "Button"},
                                 {"onClick", {{{"target", "#" + mark}, {"call", "OnBtnCLick"}}}}}});
                b["name"] = look;
                // Compared as std::string because == on two char pointers would compare addresses,
                // not text.
                b["active"] = std::string(look) == "empty";
                holder["children"].push_back(b);
            }
            objects.push_back(holder);
        }
        // Looping keeps the effect running until the second tap on the cheer button, so that tap
        // meets an effect still under way.
        objects.push_back(
            thing("Effect", {0, 300},
                  {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"loop", true}}}));
        // Placed 300 below the marks, out of their way. Its click goes to the script of mark 1, so
        // the sound to expect is that mark's.
        objects.push_back(
            thing("Cheer", {0, -300},
                  {{{"type", "Image"}, {"width", 80}, {"height", 80}},
                   {{"type", "Button"},
                    {"onClick", {{{"target", "#Mark 1"}, {"call", "OnBtnPlant"}}}}}}));
        load(objects);
    }

    static std::string look(int m, const std::string& name) {
        return "Canvas/Mark " + std::to_string(m) + "/" + name;
    }
    // The look of mark m shown now, or "" when not exactly one is.
    std::string showing(int m) const {
        std::string found;
        int count = 0;
        for (const char* each : {"empty", "tick", "cross", "zero"})
            if (shown(look(m, each))) {
                found = each;
                ++count;
            }
        // Without the count, two looks shown together would pass as the later one; this way a look
        // left on by mistake gives "" and the comparison fails.
        return count == 1 ? found : "";
    }
    // The press goes to the object's position, so the object has to be active and on top there to
    // receive it.
    void tap(const std::string& name) {
        press(screenOf(at(name).position()));
        release();
    }
    AudioSource& sound(int m) const {
        return object("Mark " + std::to_string(m) + " sound").getComponent<AudioSource>();
    }
};

TEST_F(Marks, FourTapsGoRoundTheMarkBackToBlankWithASoundEach) {
    const std::vector<std::string> after = {"tick", "cross", "zero", "empty"};
    std::string current = "empty";
    for (const std::string& next : after) {
        SCOPED_TRACE(current + " tapped");
        // Holds on later rounds only because the wait at the end of the loop lets the previous
        // sound finish; otherwise the check after the tap could pass on an old sound.
        EXPECT_FALSE(sound(1).isPlaying());
        // The name changes with each round, since the look tapped before is no longer the one
        // shown.
        tap(look(1, current));
        EXPECT_EQ(showing(1), next);
        EXPECT_TRUE(sound(1).isPlaying());
        EXPECT_EQ(showing(2), "empty");  // the other mark keeps its state
        EXPECT_FALSE(sound(2).isPlaying());
        seconds(1);  // the tap sound is over
        current = next;
    }
}

TEST_F(Marks, AButtonOfAnotherNameChangesNothingAndIsSilent) {
    object(look(1, "other")).setActive(true);
    // Both buttons share one spot, so the blank is switched off to leave "other" as the mark's one
    // button there.
    object(look(1, "empty")).setActive(false);
    tap(look(1, "other"));
    // "other" is not one of the looks showing() counts, so "" means the tap brought none of the
    // four back.
    EXPECT_EQ(showing(1), "");
    EXPECT_FALSE(shown(look(1, "empty")));
    EXPECT_FALSE(sound(1).isPlaying());
}

TEST_F(Marks, CheeringStartsTheEffectAndRestartsTheSoundWhileItRuns) {
    auto& effect = object("Effect").getComponent<ParticleSystem>();
    tap("Cheer");
    EXPECT_TRUE(effect.isEmitting());
    EXPECT_TRUE(sound(1).isPlaying());
    // A short run keeps the effect and the sound going, so the second tap arrives while both are
    // active.
    frames(3);
    tap("Cheer");
    EXPECT_TRUE(effect.isEmitting());
    EXPECT_TRUE(sound(1).isPlaying());
    EXPECT_EQ(showing(1), "empty");  // the cheer does not look at the selected button
}

}  // namespace
}  // namespace activitytest
