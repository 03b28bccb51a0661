// Every number a game script takes from content has a range the scene reader holds it to,
// as the engine's components do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/core/type_info.h"
#include "game/register_types.h"
#include "tests/engine/core/unranged_fields.h"

namespace shelltest {
namespace {

using namespace engine;

TEST(ScriptFieldRanges, EveryNumberAScriptTakesHasARange) {
    game::registerGameTypes();
    EXPECT_EQ(enginetest::unrangedFields(), std::vector<std::string>{});
}

}  // namespace
}  // namespace shelltest
