#pragma once
// A game's files in a folder of the test's own, removed when the test ends: content/ (the
// scenes the test writes, the shipped prefabs beside them) and data/ (the preferences), as
// a game host reads them.

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/content_folder.h"
#include "tests/support/temp_dir.h"

namespace testkit {

class GameFolder {
public:
    GameFolder() {
        std::filesystem::create_directories(content() / "scenes");
        std::filesystem::create_directories(data());
        shareShipped(content(), "prefabs");
    }

    std::filesystem::path content() const { return dir_ / "content"; }
    std::filesystem::path data() const { return dir_ / "data"; }
    std::filesystem::path operator/(std::string_view name) const { return dir_ / name; }

    // A file under content/.
    void writeText(const std::string& relative, std::string_view text) const {
        testkit::writeText(content() / relative, text);
    }

private:
    TempDir dir_;
};

}  // namespace testkit
