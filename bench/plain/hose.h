#pragma once

namespace plain {

// A chain of 30 jointed segments whose end is swept around; returns the segment-frames
// drawn stretched.
int runHose(int frames);

}  // namespace plain
