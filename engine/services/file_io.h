#pragma once
// Whole-file reads and crash-safe whole-file writes for the small files the
// game keeps (preferences, settings). Faults come back as short plain text.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reads the whole file into `out`; on failure `fault` says why.
bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string& fault);

// Replaces `path` so that a crash leaves either the old file or the new one, never a
// mix: writes `<path>.tmp` beside it, flushes it to disk, renames it over `path`,
// then syncs the folder so the rename itself survives a power cut.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string& fault);

// The temporary file writeFileAtomically uses for `path`.
std::filesystem::path tempPathFor(const std::filesystem::path& path);

// Renames a file we cannot use to `<path>.bad` (or the first free `<path>.bad-N`)
// so the player's data is kept for a look later. Returns the new path, or an
// empty path with `fault` set if the rename failed.
std::filesystem::path moveAside(const std::filesystem::path& path, std::string& fault);

}  // namespace engine
