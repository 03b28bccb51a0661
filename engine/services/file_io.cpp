/*
 * Reads, replaces and sets aside whole files, reporting failure through the return value and a
 * fault text. A replacement is written to a sibling file, synced and closed before it is renamed
 * over the target, and the folder is synced last. If a step up to the rename fails, the sibling is
 * removed and the old file stays as it was. Text for errno is taken before any cleanup call could
 * overwrite it.
 */
#include "engine/services/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string errnoText() {
    return std::strerror(errno);
}

// Writes, flushes and syncs the temp file; closes it in every case.
bool writeAndSync(std::FILE* file, std::string_view contents, std::string& fault) {
    // The order matters: fflush hands stdio's buffer to the system, and only then can fsync push
    // it to the disk. The chain stops at the first failure, so errno still describes that step.
    bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
              std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (!ok) fault = "cannot write the temporary file: " + errnoText();
    // The close runs even after a failed write, but testing ok keeps the first fault from being
    // replaced by a later one.
    if (std::fclose(file) != 0 && ok) {
        fault = "cannot close the temporary file: " + errnoText();
        ok = false;
    }
    return ok;
}

// Best effort: the new file is already in place, so a failed folder sync only
// weakens the power-cut guarantee and is not reported as a failed write.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name such as "a.json" has an empty parent path, which stands for the current
    // folder.
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string& fault) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        fault = "cannot open the file: " + errnoText();
        return false;
    }
    // Clearing only after a successful open leaves the caller's text untouched if the file cannot
    // be opened. A later read error can leave partial text in it.
    out.clear();
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, got);
    // fread returns 0 both at the end of the file and on an error, so only ferror tells them
    // apart.
    const bool ok = !std::ferror(file);
    if (!ok) fault = "cannot read the file: " + errnoText();
    std::fclose(file);
    return ok;
}

std::filesystem::path tempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appends to the name without a separator, so "a/b.json" gives "a/b.json.tmp". Being in the
    // same folder lets rename replace the target in one step.
    temp += ".tmp";
    return temp;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string& fault) {
    const std::filesystem::path temp = tempPathFor(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        fault = "cannot create the temporary file: " + errnoText();
        return false;
    }
    std::error_code ignored;
    if (!writeAndSync(file, contents, fault)) {
        std::filesystem::remove(temp, ignored);
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        fault = "cannot replace the file: " + errnoText();
        std::filesystem::remove(temp, ignored);
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

std::filesystem::path moveAside(const std::filesystem::path& path, std::string& fault) {
    std::filesystem::path target = path;
    target += ".bad";
    std::error_code error;
    // rename would overwrite an existing target, so a free name is found first: .bad, then .bad-1,
    // .bad-2 and so on. symlink_status does not follow links, so a dangling link also counts as
    // taken.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target, error)); ++n) {
        target = path;
        target += ".bad-" + std::to_string(n);
    }
    std::filesystem::rename(path, target, error);
    if (error) {
        fault = error.message();
        return {};
    }
    return target;
}

}  // namespace engine
