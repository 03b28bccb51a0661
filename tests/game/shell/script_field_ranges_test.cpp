// Every number a game script takes from content has a range the scene reader holds it to,
// as the engine's components do.

#include <gtest/gtest.h>

#include "engine/app/engine_types.h"
#include "engine/core/type_info.h"
#include "game/register_types.h"

namespace shelltest {
namespace {

using namespace engine;

TEST(ScriptFieldRanges, EveryNumberAScriptTakesHasARange) {
    game::registerGameTypes();
    for (const std::string& name : TypeRegistry::instance().names()) {
        const TypeInfo& type = *TypeRegistry::instance().find(name);
        for (const FieldInfo& f : type.fields) {
            if (f.kind == FieldKind::Int || f.kind == FieldKind::Float ||
                f.kind == FieldKind::FloatList || f.kind == FieldKind::Vec3) {
                EXPECT_TRUE(f.range.has_value()) << name << "." << f.name;
            }
        }
    }
}

}  // namespace
}  // namespace shelltest
