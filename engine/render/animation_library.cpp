#include "engine/render/animation_library.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/render/controller_loader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::shared_ptr<const AnimationController> controller;
    std::string error;
};

struct Library {
    std::mutex mutex;
    std::string root = "content";
    std::map<std::string, Entry, std::less<>> loaded;
};

Library& library() {
    static Library instance;
    return instance;
}

fs::path folder(const std::string& root) {
    return fs::path(root) / "animations";
}

Entry read(const std::string& root, const std::string& name) {
    Entry entry;
    const std::string file = (folder(root) / (name + ".json")).string();
    if (auto c = loadController(name, file, entry.error))
        entry.controller = std::make_shared<const AnimationController>(std::move(*c));
    return entry;
}

}  // namespace

void AnimationLibrary::setContentRoot(std::string root) {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    lib.root = std::move(root);
    lib.loaded.clear();
}

std::string AnimationLibrary::contentRoot() {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    return lib.root;
}

std::shared_ptr<const AnimationController> AnimationLibrary::find(std::string_view name,
                                                                  std::string& error) {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    auto it = lib.loaded.find(name);
    if (it == lib.loaded.end())
        it = lib.loaded.emplace(std::string(name), read(lib.root, std::string(name))).first;
    error = it->second.error;
    return it->second.controller;
}

std::vector<std::string> AnimationLibrary::names() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(contentRoot()), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> AnimationLibrary::checkAll() {
    const std::string root = contentRoot();
    std::vector<std::string> errors;
    for (const std::string& name : names())
        if (Entry e = read(root, name); !e.controller) errors.push_back(e.error);
    return errors;
}

AnimationRoot::AnimationRoot(std::string root) : previous_(AnimationLibrary::contentRoot()) {
    AnimationLibrary::setContentRoot(std::move(root));
}

AnimationRoot::~AnimationRoot() {
    AnimationLibrary::setContentRoot(std::move(previous_));
}

std::string checkControllerName(std::string_view name) {
    if (name.empty()) return {};
    std::string error;
    if (AnimationLibrary::find(name, error)) return {};
    return "animation controller '" + std::string(name) + "': " + error;
}

}  // namespace engine
