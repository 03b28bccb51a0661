#include "engine/services/lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Subscribers named by letter; each records "<name>:<state>" when called.
class LifecycleTest : public ::testing::Test {
protected:
    AppLifecycle::Token add(
        const std::string& name, std::function<void()> alsoDo = [] {}) {
        const auto token = lifecycle.subscribe([this, name, alsoDo](AppState state) {
            calls.push_back(name + (state == AppState::Background ? ":bg" : ":fg"));
            alsoDo();
            // Touches the capture after alsoDo, which may have unsubscribed this very callback.
            EXPECT_FALSE(name.empty());
        });
        tokens[name] = token;
        return token;
    }

    AppLifecycle lifecycle;
    std::map<std::string, AppLifecycle::Token> tokens;
    std::vector<std::string> calls;
};

TEST_F(LifecycleTest, NotifiesInSubscriptionOrderOnlyOnARealChange) {
    add("a");
    add("b");
    EXPECT_EQ(lifecycle.state(), AppState::Foreground);

    lifecycle.setForeground();  // already there
    lifecycle.setBackground();
    lifecycle.setBackground();
    lifecycle.setForeground();

    EXPECT_THAT(calls, ElementsAre("a:bg", "b:bg", "a:fg", "b:fg"));
    EXPECT_EQ(lifecycle.state(), AppState::Foreground);
}

TEST_F(LifecycleTest, UnsubscribedCallbackIsNotCalledAgain) {
    add("a");
    lifecycle.unsubscribe(add("b"));
    lifecycle.unsubscribe(12345);  // unknown tokens are harmless
    lifecycle.setBackground();
    EXPECT_THAT(calls, ElementsAre("a:bg"));
}

// "b" unsubscribes someone while being notified; the run must neither crash
// (the self case runs b's capture after its own removal) nor skip or call the wrong ones.
TEST_F(LifecycleTest, SurvivesUnsubscriptionDuringNotification) {
    struct Case {
        const char* removed;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {"a", {"a:bg", "b:bg", "c:bg"}, {"b:fg", "c:fg"}},
        {"b", {"a:bg", "b:bg", "c:bg"}, {"a:fg", "c:fg"}},
        {"c", {"a:bg", "b:bg"}, {"a:fg", "b:fg"}},
    };
    for (const Case& c : cases) {
        lifecycle = AppLifecycle{};
        tokens.clear();
        calls.clear();
        const std::string removed = c.removed;
        bool once = true;
        add("a");
        add("b", [&] {
            if (std::exchange(once, false)) lifecycle.unsubscribe(tokens.at(removed));
        });
        add("c");

        lifecycle.setBackground();
        EXPECT_EQ(calls, c.first) << "removing " << removed;
        calls.clear();
        lifecycle.setForeground();
        EXPECT_EQ(calls, c.second) << "removing " << removed;
    }
}

TEST_F(LifecycleTest, SubscriberAddedDuringNotificationHearsTheNextChange) {
    add("a", [&] {
        if (!tokens.count("late")) add("late");
    });
    lifecycle.setBackground();
    lifecycle.setForeground();
    EXPECT_THAT(calls, ElementsAre("a:bg", "a:fg", "late:fg"));
}

TEST_F(LifecycleTest, ChangeMadeByASubscriberIsTheLastThingEveryoneHears) {
    add("a", [&] {
        if (lifecycle.state() == AppState::Background) lifecycle.setForeground();
    });
    add("b");
    lifecycle.setBackground();
    // "b" never hears the stale background after the foreground.
    EXPECT_THAT(calls, ElementsAre("a:bg", "a:fg", "b:fg"));
    EXPECT_EQ(lifecycle.state(), AppState::Foreground);
}

}  // namespace
}  // namespace engine
