#pragma once
// Handlers and messages of a runtime's scripts: one handler run under the guard that
// turns a missing reference or an unknown operation into a log line, a bound call, an
// operation sent to an object's scripts, and the app's pause reaching every script.

#include <exception>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/field_value.h"

namespace engine {

class Component;
class GameObject;
class Runtime;

class MessageDispatch {
public:
    explicit MessageDispatch(Runtime& runtime) : runtime_(runtime) {}
    MessageDispatch(const MessageDispatch&) = delete;
    MessageDispatch& operator=(const MessageDispatch&) = delete;

    // A missing reference ends the handler with one debug line, an unknown operation
    // name with one error line; nothing else is caught. False when one was caught.
    template <class F>
    bool guard(const Component& component, std::string_view handler, F&& f) const;
    // The operation of the first script on the call's object that has it.
    void run(const Call& call);
    // The operation on every script of the object that has it.
    void sendMessage(GameObject& object, std::string_view operation);
    void appPause(bool paused);

private:
    void logCaught(const Component& component, std::string_view handler,
                   const std::exception& error, bool missing) const;

    Runtime& runtime_;
};

template <class F>
bool MessageDispatch::guard(const Component& component, std::string_view handler, F&& f) const {
    try {
        f();
        return true;
    } catch (const MissingReference& error) {
        logCaught(component, handler, error, true);
        return false;
    } catch (const UnknownOperation& error) {
        logCaught(component, handler, error, false);
        return false;
    }
}

}  // namespace engine
