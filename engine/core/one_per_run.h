#pragma once
// An object that serves the whole run, such as a manager that the start scene holds: the
// first copy is kept across loads; a copy that a later load of that scene builds finds
// one of its name kept and removes itself as it wakes, before any of its scripts start.
// Put on a root object.

#include "engine/core/describe.h"

namespace engine {

class OnePerRun : public Described<OnePerRun, Component> {
public:
    static constexpr const char* kTypeName = "OnePerRun";
    static void describe(TypeBuilder<OnePerRun>&) {}

protected:
    void onAwake() override;
};

}  // namespace engine
