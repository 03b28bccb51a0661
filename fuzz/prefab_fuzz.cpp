// A prefab file, instantiated by a scene that is then played: as it is, patched, with
// fields overridden by path, and in a grid.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzGame game;
    constexpr std::string_view scene = R"({"objects": [
        {"prefab": "fuzz"},
        {"prefab": "fuzz", "name": "patched", "position": [200, 100],
         "children": [{"name": "extra"}]},
        {"prefab": "fuzz", "name": "overridden", "set": {"active": true, "scale": 2}},
        {"prefab": "fuzz", "name": "row {n}", "grid": {"count": 3, "columns": 2, "step": [40, -40]},
         "each": [{"active": false}]}
    ]})";
    game.play(scene, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
