#pragma once
// The base of the game's behaviour scripts.

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class GameObject;

class Script : public Component {
public:
    Script() = default;
    Script(const Script& other) : Component(other) {}  // a copy starts anew
    // Start runs once, at the first frame on which the script is enabled on an active object.
    virtual void start() {}
    // Every frame while enabled on an active object, in hierarchy order.
    virtual void frame() {}
    // The app went to the background (true) or came back (false).
    virtual void appPause(bool /*paused*/) {}

    bool started() const { return started_; }

    // Timed calls of this script's operations by name. They fire on a disabled script and
    // on an inactive object, and end with the object.
    void invoke(std::string_view operation, double delay);
    void invokeRepeating(std::string_view operation, double first, double every);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;

    // Waiting routines of this script by name; they stop when the object becomes inactive.
    void startRoutine(std::string_view name);
    void startRoutine(std::string_view name, GameObject& argument);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Runs one of this script's operations by name, now.
    void call(std::string_view operation);

    // The script's runtime, for short: game time, the length of this frame, loading,
    // destroying, keeping and finding objects.
    double gameTime() const;
    float deltaTime() const;
    // Loads at the end of the frame; the last request of a frame wins.
    void loadScene(std::string name) const;
    void destroy(GameObject& object) const;
    void keepAcrossLoads(GameObject& object) const;
    // By path or name, active objects only (see Runtime::findObject).
    GameObject* findObject(std::string_view path) const;
    template <class T>
    T* findObjectOfType() const;  // in runtime.h

private:
    friend class Runtime;
    friend class FrameLoop;
    bool started_ = false;
};

}  // namespace engine
