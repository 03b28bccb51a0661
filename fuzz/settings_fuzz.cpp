// The settings file.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/settings.h"
#include "fuzz/temp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one folder serves the whole process; write() empties it before the next input.
    static fuzz::TempFile file("settings.json");
    // The result goes unchecked: only a crash counts.
    engine::Settings::load(file.write(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
