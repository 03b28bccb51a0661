#include "engine/audio/clip_library.h"

#include <mutex>

#include "engine/audio/synth.h"

namespace engine {
namespace {

constexpr std::string_view kFilePrefix = "file:";

// A synthesised clip depends on its name alone and never changes, so the process makes
// each once: every game in it (each test of a test program) shares them.
ClipResult synthesizedOnce(std::string_view name) {
    static std::mutex mutex;  // process-wide: guards the clips below
    // process-wide: an immutable cache, the same for every run
    static std::map<std::string, ClipResult, std::less<>> made;
    std::lock_guard lock(mutex);
    if (auto found = made.find(name); found != made.end()) return found->second;
    return made.emplace(std::string(name), synthesize(name)).first->second;
}

}  // namespace

ClipResult ClipLibrary::get(std::string_view name) {
    if (auto found = cache_.find(name); found != cache_.end()) return found->second;
    return cache_.emplace(std::string(name), make(name)).first->second;
}

ClipResult ClipLibrary::make(std::string_view name) const {
    if (name.starts_with(kFilePrefix)) return loadFile(name.substr(kFilePrefix.size()));
    return synthesizedOnce(name);
}

// Content names files inside its own folder; an absolute or escaping path is a content bug.
ClipResult ClipLibrary::loadFile(std::string_view relative) const {
    // Normalizing first lets "a/../b.wav" pass as "b.wav", while "a/../../b.wav" becomes
    // "../b.wav" and is refused.
    const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    if (relative.empty() || path.is_absolute() || *path.begin() == "..")
        return {nullptr, "sound file '" + std::string(relative) +
                             "' must be a path inside the content folder"};
    return loadWav((root_ / path).string());
}

}  // namespace engine
