#pragma once
// Whether the app is in front of the player or sent to the background, and who
// wants to hear about it (audio pauses, ads hold their timers, scripts save).
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class AppState { Foreground, Background };

class AppLifecycle {
public:
    using Callback = std::function<void(AppState)>;
    using Token = std::uint64_t;  // never 0

    AppState state() const { return state_; }

    Token subscribe(Callback callback);
    // Safe from inside a callback: an unsubscribed callback is not called again,
    // not even later in the notification that is under way.
    void unsubscribe(Token token);

    // Notify subscribers, in the order they subscribed, only if the state changes.
    void setBackground() { change(AppState::Background); }
    void setForeground() { change(AppState::Foreground); }

private:
    struct Subscriber {
        Token token;
        Callback callback;
        bool active = true;
    };

    void change(AppState next);

    AppState state_ = AppState::Foreground;
    Token nextToken_ = 1;
    std::uint64_t changes_ = 0;
    std::vector<std::shared_ptr<Subscriber>> subscribers_;
};

}  // namespace engine
