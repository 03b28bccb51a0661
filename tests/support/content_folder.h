#pragma once
// A content folder of the test's own, with the scenes/, prefabs/ and animations/ that the
// scene library and the animation library read, removed when the test ends. The shipped
// content's files can be shared into it, beside the test's own.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace testkit {

// The game's content as it ships: PLAYHOUSE_CONTENT, else the source tree's.
inline std::filesystem::path shippedContent() {
    const char* root = std::getenv("PLAYHOUSE_CONTENT");
    return root && *root ? root : std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "content";
}

// Links every entry of the shipped `folder` (e.g. "prefabs") into `root`'s folder of that
// name; a file the test writes there later replaces the link.
inline void shareShipped(const std::filesystem::path& root, std::string_view folder) {
    std::filesystem::create_directories(root / folder);
    for (const auto& entry : std::filesystem::directory_iterator(shippedContent() / folder))
        std::filesystem::create_symlink(entry.path(), root / folder / entry.path().filename());
}

class ContentFolder {
public:
    ContentFolder() {
        for (const char* dir : {"scenes", "prefabs", "animations"})
            std::filesystem::create_directories(dir_ / dir);
    }

    const std::filesystem::path& path() const { return dir_.path(); }
    void writeText(const std::string& relative, std::string_view text) const {
        testkit::writeText(dir_ / relative, text);
    }
    void write(const std::string& relative, const nlohmann::json& content) const {
        writeText(relative, content.dump(2));
    }

private:
    TempDir dir_;
};

}  // namespace testkit
