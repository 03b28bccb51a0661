#pragma once
// A count of changes that can alter the picture: moves, activity, enabled flags,
// hierarchy edits and a drawable's look. Each runtime keeps its own; a front compares it
// between frames so a still scene is not drawn again. Main thread only.

#include <cstdint>

namespace engine {

class VisibleChanges {
public:
    void note() { ++count_; }
    std::uint64_t count() const { return count_; }

private:
    std::uint64_t count_ = 0;
};

}  // namespace engine
