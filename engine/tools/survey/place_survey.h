#pragma once
// The survey of one place: what a child meets at each object it can act on. The place is
// loaded and its loading waited out; every object with a button, a drag handler or a
// slot is measured on that load (touch size, reach, screen and banner), and each trial
// that acts (a tap, a seat, a carry) runs on a fresh load of its own, so no trial sees
// another's. A tap is judged against a load left untouched for the same frames.

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// The figures the flags are judged by, in canvas pixels and seconds.
struct SurveyLimits {
    static constexpr float kSmallestTouch = 64;
    static constexpr int kAnswerPixels = 2000;
    static constexpr double kAnswerWindow = 0.5;
    static constexpr double kShortestSound = 0.15;
    static constexpr double kMostCovered = 0.25;
};

struct SurveyRecord {
    enum class Kind { Object, Flag, Note, Error, Trial };
    Kind kind = Kind::Note;
    int object = -1;   // the object's number in the place, for Object and Flag; 1 for a tap Trial
    std::string text;  // its path, the flag, the note or the error
};

// Each run is one load of the place, waited out, in a process that has loaded nothing
// before: game state kept across loads cannot leak from one trial into another.
struct PlaceSurveyRun {
    enum class Mode {
        Look,       // the objects, what the load shows of them, and the trials to run
        Untouched,  // the load left alone, written to `untouched` for the taps
        Trial,      // trial number `trial` of the look's list
    };
    std::string contentRoot;
    std::string scene;
    Mode mode = Mode::Look;
    int trial = -1;
    std::FILE* untouched = nullptr;
};

std::vector<SurveyRecord> surveyPlace(const PlaceSurveyRun& what);

}  // namespace engine
