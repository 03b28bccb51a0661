/*
 * Checks that a RunState makes a value of a type at the first request, hands back that same object
 * later, destroys its values in reverse order and shares none with another RunState.
 */
#include "engine/core/run_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::RunState;

std::vector<std::string> gone;

struct Flags {
    bool seen = false;
    ~Flags() { gone.push_back("flags"); }
};
struct Names {
    std::string chosen;
    ~Names() { gone.push_back("names"); }
};

TEST(RunState, KeepsOneValueOfEachTypeUntilItGoesLastMadeFirst) {
    // Flags and Names add a line whenever one is destroyed, in other tests too, so the list must
    // start empty.
    gone.clear();
    {
        RunState state;
        state.get<Flags>().seen = true;
        state.get<Names>().chosen = "Rita";
        EXPECT_TRUE(state.get<Flags>().seen);
        EXPECT_EQ(state.get<Names>().chosen, "Rita");
        EXPECT_EQ(&state.get<Flags>(), &state.get<Flags>());
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"names", "flags"}));
}

TEST(RunState, TwoStatesShareNothing) {
    RunState one, two;
    one.get<Names>().chosen = "Rita";
    EXPECT_EQ(two.get<Names>().chosen, "");
}

}  // namespace
