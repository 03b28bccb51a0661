#pragma once
// A report an ad gives, with handlers subscribed to it. Subscribing adds a handler:
// one subscribed twice runs twice. Subscribe on the main loop only.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    // Runs a copy of the list: a handler may destroy the ad that reports.
    void operator()(const Args&... args) const {
        const std::vector<Handler> copy = handlers_;
        for (const Handler& h : copy) h(args...);
    }

    // The handlers as they stand, for a report delivered on another thread.
    std::vector<Handler> snapshot() const { return handlers_; }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
