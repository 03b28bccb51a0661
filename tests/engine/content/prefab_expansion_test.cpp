// Expanding a scene's prefabs costs memory in proportion to the file: measured by the
// allocations of this test program, a chain of children twice as deep costs twice as much.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/prefabs.h"
#include "engine/core/counting_new.h"

namespace contenttest {
namespace {

using nlohmann::json;

// `depth` objects, each the only child of the one above; the deepest is a prefab instance
// patched with a child of its own.
json chain(int depth) {
    json entry = {{"prefab", "leaf"}, {"children", json::array({{{"name", "patch"}}})}};
    for (int i = 0; i < depth; ++i)
        entry = {{"name", "level" + std::to_string(i)},
                 {"children", json::array({std::move(entry)})}};
    return {{"prefab", "box"}, {"name", "top"}, {"children", json::array({std::move(entry)})}};
}

long allocationsToExpand(int depth) {
    engine::PrefabExpander expander([](const std::string& name, json& out, std::string&) {
        out = {{"name", name}, {"children", json::array()}};
        return true;
    });
    const json entry = chain(depth);
    std::vector<std::pair<std::string, std::string>> errors;
    allocations = 0;
    counting = true;
    const json expanded = expander.expand(entry, "top", errors);
    counting = false;
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(expanded["children"][0]["name"], "level" + std::to_string(depth - 1));
    return allocations;
}

TEST(PrefabExpansionTest, CostGrowsLinearlyWithTheDepthOfChildren) {
    const long shallow = allocationsToExpand(30);
    const long deep = allocationsToExpand(60);
    // A copy of each subtree at every level would give four times as many.
    EXPECT_LT(deep, shallow * 5 / 2) << shallow << " then " << deep;
}

}  // namespace
}  // namespace contenttest
