#pragma once
// A count of changes that can alter the picture: moves, activity, enabled flags,
// hierarchy edits and a drawable's look. A front compares it between frames so a
// still scene is not drawn again. Main thread only; one increment per change.

#include <cstdint>

namespace engine {

namespace detail {
inline std::uint64_t visibleChanges = 0;
}  // namespace detail

inline void noteVisibleChange() {
    ++detail::visibleChanges;
}
inline std::uint64_t visibleChangeCount() {
    return detail::visibleChanges;
}

}  // namespace engine
