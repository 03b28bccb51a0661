/*
 * Answers from the returns noted so far, so noteReturn must follow allows: noted first, a run's
 * first return could pass.
 */
#include "game/state/interstitial_cadence.h"

namespace game {

bool InterstitialCadence::allows(double now) const {
    if (returns == 0 || shownLastTime) return false;
    // Shown at 100, a return at 279 is refused and one at 280 passes.
    return !shownAt || now - *shownAt >= kGapSeconds;
}

void InterstitialCadence::noteReturn(double now, bool shown) {
    ++returns;
    shownLastTime = shown;
    if (shown) shownAt = now;
}

}  // namespace game
