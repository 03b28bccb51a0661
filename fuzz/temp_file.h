#pragma once
// A file in a fresh folder of this process, for targets whose input must be a file.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

class TempFile {
public:
    explicit TempFile(const std::string& name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playhouse-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        path_ = folder_ / name;
    }
    ~TempFile() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Writes `text` as the whole file; anything else in the folder goes.
    const std::filesystem::path& write(std::string_view text) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
            std::filesystem::remove_all(entry.path(), ec);
        std::ofstream(path_, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return path_;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

}  // namespace fuzz
