#pragma once
// How often the family profile lets a return home show an interstitial: never on the
// first return of a run, never on two returns in a row, and at most one in any three
// minutes of play. A value with nothing to set up: a fresh one is a fresh run.

#include <optional>

namespace game {

struct InterstitialCadence {
    static constexpr double kGapSeconds = 180;

    int returns = 0;             // returns home seen this run
    bool shownLastTime = false;  // the previous return showed one
    std::optional<double> shownAt;

    // Whether a return home at play time `now` may show an interstitial.
    bool allows(double now) const;
    // Notes a return home at `now` and whether it showed one.
    void noteReturn(double now, bool shown);
};

}  // namespace game
