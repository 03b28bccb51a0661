// Expanding a scene's prefabs costs memory in proportion to the file: measured by the
// allocations of this test program, a chain of children twice as deep costs twice as much.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/content/prefabs.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// GCC pairs the free() below with the new expressions it inlines it into and warns; the
// pair is this file's own malloc and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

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
