#pragma once
// Makes each named clip once and keeps it for the library's life. A name is a synth
// name ("C4", "pop", "tune") or "file:relative/path.wav" under the content root.
// Main thread only.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/clip.h"

namespace engine {

class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

    // Failures are remembered too, so a bad name costs one attempt.
    ClipResult get(std::string_view name);

private:
    ClipResult make(std::string_view name) const;
    ClipResult loadFile(std::string_view relative) const;

    std::filesystem::path root_;
    std::map<std::string, ClipResult, std::less<>> cache_;
};

}  // namespace engine
