#include "engine/sdl/shared_library.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>

namespace engine::sdl {
namespace {

using Cos = double (*)(double);

TEST(SharedLibrary, OpensOnTheFirstCallAndFindsItsFunctions) {
    SharedLibrary math("libm.so.6");
    EXPECT_STREQ(math.error(), "");
    auto cos = reinterpret_cast<Cos>(math.find("cos"));
    ASSERT_NE(cos, nullptr) << math.error();
    EXPECT_EQ(cos(0.5), std::cos(0.5));
    EXPECT_EQ(math.find("no_such_function_here"), nullptr);
    EXPECT_TRUE(math.open());
}

// A missing library, by its own name or through the variable that names another file,
// and one whose own dependency is missing: nothing is found and the error says which.
TEST(SharedLibrary, AMissingLibrarySaysWhichAndFindsNothing) {
    SharedLibrary missing("libplayhouse-not-there.so.1");
    EXPECT_EQ(missing.find("cos"), nullptr);
    EXPECT_FALSE(missing.open());
    EXPECT_EQ(std::string(missing.error()).rfind("cannot load libplayhouse-not-there.so.1: ", 0),
              0u)
        << missing.error();

    ::setenv("PLAYHOUSE_TEST_LIBRARY", "/nowhere/libm.so.6", 1);
    SharedLibrary moved("libm.so.6", "PLAYHOUSE_TEST_LIBRARY");
    EXPECT_EQ(moved.find("cos"), nullptr);
    EXPECT_EQ(std::string(moved.error()).rfind("cannot load /nowhere/libm.so.6: ", 0), 0u)
        << moved.error();
    ::unsetenv("PLAYHOUSE_TEST_LIBRARY");

    SharedLibrary above("libm.so.6", nullptr, &missing);
    EXPECT_EQ(above.find("cos"), nullptr);
    EXPECT_STREQ(above.error(), "cannot load libm.so.6 without libplayhouse-not-there.so.1");
}

}  // namespace
}  // namespace engine::sdl
