#include "engine/core/runtime.h"

namespace engine {

Runtime::Runtime() = default;

Runtime::~Runtime() {
    scenes_.destroyAll();
    registry_.sweep();
    // Components and systems that outlive the runtime find none, not a dead one.
    lifetimes_.cutOffOutlived();
    loop_.letSystemsGo();
}

System::~System() {
    if (runtime_) runtime_->removeSystem(*this);
}

}  // namespace engine
