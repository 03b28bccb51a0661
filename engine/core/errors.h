#pragma once
// The one error that scripts are allowed to run into: a reference that is unbound,
// destroyed, past the end of a list, or a component that is not there. The engine
// catches it at the boundary of every handler it calls; nothing else is swallowed.

#include <stdexcept>
#include <string>

namespace engine {

class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
