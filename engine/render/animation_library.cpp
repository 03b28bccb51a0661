/*
 * Turns a controller name into a parsed controller or an error text, with read() as the one way to
 * the disk. find() puts the map loaded_ in front of it and drops nothing from that map, so a file
 * edited later is not seen there. checkAll() and checkControllerName() call read() directly and
 * leave the map alone.
 */
#include "engine/render/animation_library.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/render/controller_loader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path folder(const std::string& root) {
    return fs::path(root) / "animations";
}

std::optional<AnimationController> read(const std::string& root, const std::string& name,
                                        std::string& error) {
    const std::string file = (folder(root) / (name + ".json")).string();
    return loadController(name, file, error);
}

}  // namespace

AnimationLibrary::AnimationLibrary(std::string contentRoot) : root_(std::move(contentRoot)) {}

std::shared_ptr<const AnimationController> AnimationLibrary::find(std::string_view name,
                                                                  std::string& error) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) {
        // Stored after a failed read too, with a null controller, so the next find() of that name
        // gives the same error without touching the disk.
        Entry entry;
        if (auto c = read(root_, std::string(name), entry.error))
            entry.controller = std::make_shared<const AnimationController>(std::move(*c));
        it = loaded_.emplace(std::string(name), std::move(entry)).first;
    }
    error = it->second.error;
    return it->second.controller;
}

std::vector<std::string> AnimationLibrary::names() const {
    std::vector<std::string> out;
    std::error_code ec;
    // Passing ec makes a missing folder an empty range instead of an exception. The range has no
    // defined order, hence the sort.
    for (const auto& entry : fs::directory_iterator(folder(root_), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> AnimationLibrary::checkAll() const {
    std::vector<std::string> errors;
    for (const std::string& name : names()) {
        std::string error;
        if (!read(root_, name, error)) errors.push_back(error);
    }
    return errors;
}

std::string checkControllerName(std::string_view name, const std::string& contentRoot) {
    // Naming no controller is valid and needs no file.
    if (name.empty()) return {};
    std::string error;
    if (read(contentRoot, std::string(name), error)) return {};
    return "animation controller '" + std::string(name) + "': " + error;
}

}  // namespace engine
