#pragma once
// A content folder of the test's own, with the scenes/, prefabs/ and animations/ that the
// scene library and the animation library read, removed when the test ends.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services/temp_dir.h"

namespace gametest {

class ContentFolder {
public:
    ContentFolder() {
        for (const char* dir : {"scenes", "prefabs", "animations"})
            std::filesystem::create_directories(dir_ / dir);
    }

    const std::filesystem::path& path() const { return dir_.path(); }
    void writeText(const std::string& relative, std::string_view text) const {
        engine::testing::writeText(dir_ / relative, text);
    }
    void write(const std::string& relative, const nlohmann::json& content) const {
        writeText(relative, content.dump(2));
    }

private:
    engine::testing::TempDir dir_;
};

}  // namespace gametest
