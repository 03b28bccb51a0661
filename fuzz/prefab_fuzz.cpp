// A prefab file, instantiated twice by a scene (once patched) that is then played.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzGame game;
    constexpr std::string_view scene = R"({"objects": [
        {"prefab": "fuzz"},
        {"prefab": "fuzz", "name": "patched", "position": [200, 100],
         "children": [{"name": "extra"}]}
    ]})";
    game.play(scene, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
