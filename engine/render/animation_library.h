#pragma once
// The process's animation controllers, by name: content/animations/NAME.json, read on
// first use and kept, faults included, so a bad file is read and reported once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_controller.h"

namespace engine {

class AnimationLibrary {
public:
    // The content folder the controllers are read from ("content" until set). Setting it
    // forgets everything read so far.
    static void setContentRoot(std::string root);
    static std::string contentRoot();

    // The controller, or nullptr with `error` naming the file and its first fault.
    static std::shared_ptr<const AnimationController> find(std::string_view name,
                                                           std::string& error);
    // Every controller file under the content root, read afresh: one line per bad file.
    static std::vector<std::string> checkAll();
    // The names of the controller files, sorted.
    static std::vector<std::string> names();
};

// Sets the content root for its own lifetime and puts back the one before: whoever runs a
// game (a host's animation system, a test) holds one, so no root outlives its owner.
class AnimationRoot {
public:
    explicit AnimationRoot(std::string root);
    ~AnimationRoot();
    AnimationRoot(const AnimationRoot&) = delete;
    AnimationRoot& operator=(const AnimationRoot&) = delete;

private:
    std::string previous_;
};

// What is wrong with naming `name` as an animator's controller, or an empty string.
std::string checkControllerName(std::string_view name);

}  // namespace engine
