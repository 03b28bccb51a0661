/*
 * Tests that the registry of component types keeps names unique: it takes the same type twice but
 * throws on another type of the same name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/type_info.h"

namespace {

using engine::TypeInfo;
using engine::TypeRegistry;

TEST(TypeRegistry, RefusesASecondTypeOfATakenName) {
    // Static, because the registry is one shared instance that keeps the address, as the pointer
    // check at the end shows.
    static const TypeInfo first{.name = "RegistryProbe"};
    static const TypeInfo second{.name = "RegistryProbe"};
    TypeRegistry& registry = TypeRegistry::instance();
    registry.add(first);
    registry.add(first);  // registering the same type again is harmless
    try {
        registry.add(second);
        ADD_FAILURE() << "a second type named RegistryProbe was taken";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "two component types are named 'RegistryProbe'");
    }
    EXPECT_EQ(registry.find("RegistryProbe"), &first) << "the first type stays";
}

}  // namespace
