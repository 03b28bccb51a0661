#pragma once
// The errors the engine catches at the boundary of every handler it calls; nothing else
// is swallowed.

#include <stdexcept>
#include <string>

namespace engine {

// What scripts are allowed to run into: a reference that is unbound, destroyed, past
// the end of a list, or a component that is not there. It ends the handler quietly.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation or routine asked for by a name its script does not have: a fault of the
// content or code that named it, so it ends the handler with an error line.
class UnknownOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace engine
