/*
 * Checks that the registry holds one type per name, and that several operation names can be bound
 * to one method, each with its own argument.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/type_info.h"

namespace {

using engine::TypeInfo;
using engine::TypeRegistry;

TEST(TypeRegistry, RefusesASecondTypeOfATakenName) {
    // The registry keeps the address it is given, as the find below shows, and outlives this test,
    // so both descriptions are static.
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

// Three names of one family, bound from a table to one function that takes the number.
class Chimes : public engine::Described<Chimes> {
public:
    static constexpr const char* kTypeName = "Chimes";
    static constexpr std::array<const char*, 3> kNames = {"Ring1", "ring2", "Ring3later"};
    static void describe(engine::TypeBuilder<Chimes>& t) {
        // The number is bound together with the name and passed to ring when the operation is
        // called: i = 0 binds "Ring1" to ring(1), and i = 2 binds "Ring3later" to ring(3).
        for (int i = 0; i < static_cast<int>(kNames.size()); ++i)
            t.operation(kNames[i], &Chimes::ring, i + 1);
    }
    std::vector<int> rung;

private:
    void ring(int number) { rung.push_back(number); }
};

TEST(TypeRegistry, EachNameOfANumberedFamilyCallsItsFunctionWithItsNumber) {
    const TypeInfo& info = engine::typeInfo<Chimes>();
    Chimes chimes;
    for (const char* name : {"Ring3later", "Ring1", "ring2", "Ring3later"}) {
        const engine::OperationInfo* op = info.operation(name);
        ASSERT_NE(op, nullptr) << name;
        op->call(chimes);
    }
    EXPECT_EQ(chimes.rung, (std::vector<int>{3, 1, 2, 3}));
    // The table spells it "ring2", so a lookup that ignored case would find it and fail here.
    EXPECT_EQ(info.operation("Ring2"), nullptr) << "names are bound as spelt";
}

}  // namespace
