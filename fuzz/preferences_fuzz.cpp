// The preferences file: whatever a load keeps, a save and a fresh load give back.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "fuzz/temp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::TempFile file{std::string(engine::Preferences::kFileName)};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Preferences first(file.write(text));

    // The keys of the file, when it is an object at all; which of them were kept is the
    // store's decision.
    std::string error;
    const auto parsed = engine::parseJsonText<nlohmann::json>(text, false, error);
    const std::string marker = "fuzz: saved";
    std::vector<std::pair<std::string, int>> kept;
    if (parsed && parsed->is_object())
        for (const auto& item : parsed->items())
            if (item.key() != marker && first.hasKey(item.key()))
                kept.emplace_back(item.key(), first.getInt(item.key(), 0));

    if (!first.setInt(marker, 1)) return 0;  // a full disk is not the store's fault
    const engine::Preferences second(file.path());
    for (const auto& [key, value] : kept)
        if (!second.hasKey(key) || second.getInt(key, 0) != value) {
            std::fprintf(stderr, "preferences: %s was %d, read back as %d\n",
                         nlohmann::json(key).dump().c_str(), value, second.getInt(key, 0));
            std::abort();
        }
    if (second.getInt(marker, 0) != 1) std::abort();
    return 0;
}
