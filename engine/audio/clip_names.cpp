/*
 * Judges a clip name without loading it: "file:" names are tested as paths on disk, others against
 * the synth's names, and an empty string means no problem.
 */
#include "engine/audio/clip_names.h"

#include <system_error>

#include "engine/audio/synth.h"

namespace engine {
namespace {

constexpr std::string_view kFilePrefix = "file:";

std::string fileProblem(std::string_view relative, const std::filesystem::path& contentRoot) {
    const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    const std::string quoted = "sound file '" + std::string(relative) + "'";
    // Normalising first turns a/../../b.wav into ../b.wav, so testing the first component is
    // enough; the empty test comes first because begin() of an empty path cannot be dereferenced.
    if (relative.empty() || path.is_absolute() || *path.begin() == "..")
        return quoted + " must be a path inside the content folder";
    std::error_code error;
    if (!std::filesystem::is_regular_file(contentRoot / path, error))
        return quoted + " does not exist";
    return {};
}

}  // namespace

std::string clipNameProblem(std::string_view name, const std::filesystem::path& contentRoot) {
    if (name.starts_with(kFilePrefix))
        return fileProblem(name.substr(kFilePrefix.size()), contentRoot);
    if (isSynthName(name)) return {};
    return synthesize(name).error;  // an unknown name fails before making anything
}

}  // namespace engine
