// An animation controller file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/controller_loader.h"

// The bytes have no terminator, hence the sized view. A parse error is an ordinary outcome and is
// dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::parseController(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz",
                            "fuzz.json", error);
    return 0;
}
