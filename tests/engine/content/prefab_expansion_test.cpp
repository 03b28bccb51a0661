// Expanding a scene's prefabs costs memory in proportion to the file: measured by the
// allocations of this test program, a chain of children twice as deep costs twice as much,
// through the scene's own children or through prefabs inside prefabs; and the depth limit
// counts the whole chain.

#include <gtest/gtest.h>

#include <algorithm>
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
    std::vector<engine::ContentIssue> errors;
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

// Prefab "p<i>_nnn..." (with `nameLength` letters n) is one object whose only child is an
// instance of the next; the last of `links` has no child. An instance is known by its
// prefab's name.
std::string linkName(int i, std::size_t nameLength) {
    return "p" + std::to_string(i) + "_" + std::string(nameLength, 'n');
}

engine::PrefabExpander prefabChain(int links, std::size_t nameLength) {
    return engine::PrefabExpander([=](const std::string& name, json& out, std::string&) {
        const int i = std::stoi(name.substr(1));
        out = {{"name", "o" + std::to_string(i)}, {"children", json::array()}};
        if (i + 1 < links) out["children"].push_back({{"prefab", linkName(i + 1, nameLength)}});
        return true;
    });
}

int depthOf(const json& entry) {
    int depth = 1;
    for (const json* at = &entry; at->contains("children") && !(*at)["children"].empty();
         at = &(*at)["children"][0])
        ++depth;
    return depth;
}

long bytesToExpandPrefabChain(int links) {
    engine::PrefabExpander expander = prefabChain(links, 200);
    const json entry = {{"prefab", linkName(0, 200)}};
    std::vector<engine::ContentIssue> errors;
    allocatedBytes = 0;
    counting = true;
    const json expanded = expander.expand(entry, "top", errors);
    counting = false;
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(depthOf(expanded), links);
    return allocatedBytes;
}

TEST(PrefabExpansionTest, MemoryGrowsLinearlyWithTheDepthOfPrefabsInsidePrefabs) {
    const long shallow = bytesToExpandPrefabChain(30);
    const long deep = bytesToExpandPrefabChain(60);
    // A path spelled out at every level would give nearly four times as much.
    EXPECT_LT(deep, shallow * 5 / 2) << shallow << " then " << deep;
}

TEST(PrefabExpansionTest, TheDepthLimitCountsObjectsThroughEveryPrefab) {
    struct Case {
        const char* what;
        int sceneLevels;  // objects of the scene above the first prefab instance
        int links;        // prefabs in the chain, each well under the limit on its own
    };
    const Case cases[] = {
        {"a chain of prefabs", 0, 20000},
        {"a chain of prefabs below the scene's own objects", 40, 30},
    };
    for (const Case& c : cases) {
        engine::PrefabExpander expander = prefabChain(c.links, 1);
        json entry = {{"prefab", linkName(0, 1)}};
        for (int i = 0; i < c.sceneLevels; ++i)
            entry = {{"name", "s" + std::to_string(i)}, {"children", json::array({entry})}};
        std::vector<engine::ContentIssue> errors;
        const json expanded = expander.expand(entry, "top", errors);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_EQ(errors[0].message,
                  "children: objects nested more than 63 deep, the objects of prefabs counted")
            << c.what;
        EXPECT_EQ(std::count(errors[0].object.begin(), errors[0].object.end(), '/'), 62) << c.what;
        EXPECT_EQ(depthOf(expanded), engine::kMaxObjectDepth) << c.what;
    }
}

TEST(PrefabExpansionTest, ChildrenAddedToAPrefabWithoutChildrenAreExpandedToo) {
    engine::PrefabExpander expander([](const std::string& name, json& out, std::string&) {
        out = {{"name", name}};
        return true;
    });
    const json entry = {{"prefab", "bare"}, {"children", json::array({{{"prefab", "inner"}}})}};
    std::vector<engine::ContentIssue> errors;
    const json expanded = expander.expand(entry, "bare", errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(expanded["children"][0], (json{{"name", "inner"}}));
}

}  // namespace
}  // namespace contenttest
