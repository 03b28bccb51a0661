#pragma once
// The animation controllers of one content folder, by name: content/animations/NAME.json,
// read on first use and kept, faults included, so a bad file is read and reported once.
// Each animation system has its own; so does a check of the content.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_controller.h"

namespace engine {

class AnimationLibrary {
public:
    explicit AnimationLibrary(std::string contentRoot = "content");

    const std::string& contentRoot() const { return root_; }

    // The controller, or nullptr with `error` naming the file and its first fault.
    std::shared_ptr<const AnimationController> find(std::string_view name, std::string& error);
    // Every controller file under the content root, read afresh: one line per bad file.
    std::vector<std::string> checkAll() const;
    // The names of the controller files, sorted.
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::shared_ptr<const AnimationController> controller;
        std::string error;
    };

    std::string root_;
    std::map<std::string, Entry, std::less<>> loaded_;
};

// What is wrong with naming `name` as an animator's controller in the content folder at
// `contentRoot`, or an empty string.
std::string checkControllerName(std::string_view name, const std::string& contentRoot);

}  // namespace engine
