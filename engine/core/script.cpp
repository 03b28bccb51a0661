/*
 * Turns the names a script passes into operations and routines of its type, then hands them to the
 * runtime's timers and routine scheduler. The lookup comes before any effect, so an unknown name
 * throws to the caller with nothing queued, cancelled or started.
 */
#include "engine/core/script.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/runtime.h"
#include "engine/core/type_info.h"

namespace engine {

namespace {

// A name the script does not have ends the handler that asked with an error line.
[[noreturn]] void unknown(const Script& s, const char* what, std::string_view name) {
    throw UnknownOperation(s.type().name + " has no " + what + " '" + std::string(name) + "'");
}

const OperationInfo& operationOf(const Script& s, std::string_view name) {
    const OperationInfo* op = s.type().operation(name);
    if (!op) unknown(s, "operation", name);
    return *op;
}

const RoutineInfo& routineOf(const Script& s, std::string_view name) {
    const RoutineInfo* r = s.type().routine(name);
    if (!r) unknown(s, "routine", name);
    return *r;
}

void run(Script& s, const RoutineInfo& info, ObjectLink argument) {
    Runtime& rt = s.runtime();
    Routine routine = info.start(s, argument);
    // Copies the handle out of the entry: the first steps may start more routines and grow the
    // vector, which would invalidate a reference into it.
    Routine::Handle handle = rt.routines().add(std::move(routine), s, info.name).handle;
    // The first steps run now, up to the first wait, as part of the caller's handler.
    handle.resume();
    // The promise stores what the routine threw instead of letting it leave resume(). It is
    // rethrown here so that the starting handler ends as if its own code had thrown; the stopped
    // entry stays until collect() frees its frame.
    if (auto error = handle.promise().error) {
        handle.promise().error = nullptr;
        rt.routines().stop(s, &info.name);
        std::rethrow_exception(error);
    }
}

}  // namespace

// The queue takes an absolute due time: at 10 s a delay of 1.5 is due at 11.5. The final 0 makes
// it a single call. Even a delay of 0 goes through the queue and does not run here.
void Script::invoke(std::string_view operation, double delay) {
    runtime().timers().add(*this, operationOf(*this, operation), gameTime() + delay, 0);
}

// At 10 s, a first of 2 and a period of 3 give due times 12, 15, 18. A zero or negative period
// becomes 0, which leaves one call.
void Script::invokeRepeating(std::string_view operation, double first, double every) {
    runtime().timers().add(*this, operationOf(*this, operation), gameTime() + first,
                           every > 0 ? every : 0);
}

void Script::cancelInvoke(std::string_view operation) {
    runtime().timers().cancel(*this, &operationOf(*this, operation));
}

void Script::cancelInvoke() {
    runtime().timers().cancel(*this, nullptr);
}

bool Script::isInvoking(std::string_view operation) const {
    return runtime().timers().pending(*this, operationOf(*this, operation));
}

void Script::startRoutine(std::string_view name) {
    // Looked up before the activity check, so an unknown name throws even on an inactive object.
    const RoutineInfo& info = routineOf(*this, name);
    if (!gameObject().activeInHierarchy()) return;  // an inactive object runs no routine
    run(*this, info, {});
}

void Script::startRoutine(std::string_view name, GameObject& argument) {
    const RoutineInfo& info = routineOf(*this, name);
    if (!gameObject().activeInHierarchy()) return;
    run(*this, info, {argument.id(), -1});
}

void Script::stopRoutine(std::string_view name) {
    const RoutineInfo& info = routineOf(*this, name);
    runtime().routines().stop(*this, &info.name);
}

void Script::stopAllRoutines() {
    runtime().routines().stop(*this, nullptr);
}

// Runs directly, without timers or a guard of its own, so what the operation throws reaches the
// caller.
void Script::call(std::string_view operation) {
    operationOf(*this, operation).call(*this);
}

double Script::gameTime() const {
    return runtime().time().now;
}

float Script::deltaTime() const {
    return static_cast<float>(runtime().time().delta);
}

void Script::loadScene(std::string name) const {
    runtime().requestLoad(std::move(name));
}

void Script::destroy(GameObject& object) const {
    runtime().destroy(object);
}

void Script::keepAcrossLoads(GameObject& object) const {
    runtime().keepAcrossLoads(object);
}

GameObject* Script::findObject(std::string_view path) const {
    return runtime().findObject(path);
}

}  // namespace engine
