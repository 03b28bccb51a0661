#pragma once

namespace plain {

struct ParkTotals {
    int seated = 0;
    int contacts = 0;  // begin events as seen by character scripts
};

// Characters picked, dragged over seats, released and seated, one pick every 30 frames.
ParkTotals runPark(int frames);

}  // namespace plain
