#pragma once
// What the places' equipment shows while characters use it: the objects shown, the ride
// animators running, the sounds playing, the jumper's state and the seesaw's tilt.

#include <string>
#include <vector>

#include "playroom.h"

namespace chartest {

struct Equipment {
    std::string shown;     // "item", "blanket1" or "blanket2"; "" for none
    std::string riding;    // the enabled animator: "car", "swing", "horse", "UpAndDown"
    std::string sounding;  // "sound", "carsound", "swingsound" or "horsesound"
    std::string jumperState = "jumper 1";
    float beam = 0;        // the seesaw's local rotation
    bool boarded = false;  // the lift recorded "girl3"
};

class EquipmentTest : public PlayroomTest {
protected:
    void expectEquipment(const Equipment& e) const {
        for (const char* name : {"item", "blanket1", "blanket2"})
            EXPECT_EQ(object(name).activeSelf(), e.shown == name) << name;
        for (const char* name : {"car", "swing", "horse", "UpAndDown"})
            EXPECT_EQ(animator(name).enabled(), e.riding == name) << name;
        if (e.riding == "horse")
            EXPECT_NE(at("horse").localRotation(), 0) << "the horse rocks";
        else
            EXPECT_EQ(at("horse").localRotation(), 0) << "the horse stands upright";
        for (const char* name : {"sound", "carsound", "swingsound", "horsesound"})
            EXPECT_EQ(source(name).isPlaying(), e.sounding == name) << name;
        EXPECT_EQ(animator("jumper").currentState(), e.jumperState);
        EXPECT_NEAR(at("UpAndDown").localRotation(), e.beam, 1e-4);
        EXPECT_EQ(play.chosenCharacter, e.boarded ? "girl3" : "");
        EXPECT_EQ(linesSaying("girl3"), e.boarded ? 1 : 0);
    }
    int linesSaying(const std::string& text) const {
        const std::vector<std::string> lines = gameLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
};

}  // namespace chartest
