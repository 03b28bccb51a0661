#pragma once
// Checks a clip name the way ClipLibrary reads it, without making the clip: for content
// validation, which must not synthesize or decode every sound a scene names.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What is wrong with the name, or empty when it names a synth sound or an existing file
// inside the content folder. A file is not decoded here: a broken WAV passes.
std::string clipNameProblem(std::string_view name, const std::filesystem::path& contentRoot);

inline bool isKnownClip(std::string_view name, const std::filesystem::path& contentRoot) {
    return clipNameProblem(name, contentRoot).empty();
}

}  // namespace engine
