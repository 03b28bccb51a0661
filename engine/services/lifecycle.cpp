#include "engine/services/lifecycle.h"

#include <algorithm>

namespace engine {

AppLifecycle::Token AppLifecycle::subscribe(Callback callback) {
    const Token token = nextToken_++;
    subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{token, std::move(callback)}));
    return token;
}

void AppLifecycle::unsubscribe(Token token) {
    const auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                                 [&](const auto& s) { return s->token == token; });
    if (it == subscribers_.end()) return;
    (*it)->active = false;
    subscribers_.erase(it);
}

void AppLifecycle::change(AppState next) {
    if (next == state_) return;
    state_ = next;
    const std::uint64_t change = ++changes_;
    // A snapshot keeps each callback alive while it runs, even if it unsubscribes itself;
    // the flag skips the ones unsubscribed by an earlier callback.
    const auto snapshot = subscribers_;
    for (const auto& subscriber : snapshot) {
        // A callback changed the state again: that newer notification has told everyone.
        if (changes_ != change) return;
        if (subscriber->active) subscriber->callback(next);
    }
}

}  // namespace engine
