// A scene file: parsed, checked, built and played for a few frames.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzGame game;
    game.play(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
