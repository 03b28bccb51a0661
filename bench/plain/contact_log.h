#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace plain {

// Only records begin pairs: the world is locked during the step, so scripts react afterwards.
class ContactLog final : public b2ContactListener {
public:
    struct Pair {
        std::uintptr_t a;
        std::uintptr_t b;
    };

    void BeginContact(b2Contact* contact) override {
        pairs_.push_back({contact->GetFixtureA()->GetUserData().pointer,
                          contact->GetFixtureB()->GetUserData().pointer});
    }

    const std::vector<Pair>& pairs() const { return pairs_; }
    void clear() { pairs_.clear(); }

private:
    std::vector<Pair> pairs_;
};

}  // namespace plain
