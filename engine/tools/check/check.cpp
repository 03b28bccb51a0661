/*
 * Checks a content folder in three passes: the settings, then the animation controllers, then each
 * scene. Every pass prints its faults to stderr and adds them to shared totals, so one run shows
 * all of them instead of stopping at the first. The animation library made for the second pass
 * also serves the scene checks that look up controllers and states. Only errors affect the exit
 * code; warnings are just counted and printed.
 */
#include "engine/tools/check/check.h"

#include <cstdio>
#include <filesystem>

#include "engine/app/tool_command.h"
#include "engine/content/scene_library.h"
#include "engine/render/animation_library.h"
#include "engine/services/settings.h"
#include "engine/tools/check/event_receivers.h"
#include "engine/tools/check/rule_references.h"

namespace engine {

int checkContent(const std::string& contentRoot) {
    int errors = 0, warnings = 0;
    SettingsLoad settings = Settings::load(std::filesystem::path(contentRoot) / "settings.json");
    for (const auto& e : settings.errors) std::fprintf(stderr, "error: %s\n", e.c_str());
    for (const auto& w : settings.warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
    errors += static_cast<int>(settings.errors.size());
    warnings += static_cast<int>(settings.warnings.size());

    // Scenes check their animators' controllers against this folder as they are read.
    AnimationLibrary animations(contentRoot);
    for (const auto& e : animations.checkAll()) {
        std::fprintf(stderr, "error: %s\n", e.c_str());
        ++errors;
    }

    SceneLibrary library(contentRoot);
    const auto names = library.sceneNames();
    for (const auto& name : names) {
        // The report starts with the scene's own faults. The deeper checks run only when it has
        // none, as they walk definitions that must have been read whole.
        ContentReport report = library.check(name);
        // A scene that read cleanly is cached, so this reads nothing again.
        if (auto scene = report.ok() ? library.definitions(name, report) : nullptr) {
            // These findings join the scene's report, so the printing and counting below treat
            // them like any other error.
            for (auto& e : unreceivedAnimationEvents(*scene, library.sceneFile(name), animations))
                report.errors.push_back(std::move(e));
            for (auto& e : emptyRuleReferences(*scene, library.sceneFile(name)))
                report.errors.push_back(std::move(e));
            for (auto& e : missingRuleStates(*scene, library.sceneFile(name), animations))
                report.errors.push_back(std::move(e));
        }
        for (const auto& e : report.errors) std::fprintf(stderr, "error: %s\n", e.text().c_str());
        for (const auto& w : report.warnings)
            std::fprintf(stderr, "warning: %s\n", w.text().c_str());
        errors += static_cast<int>(report.errors.size());
        warnings += static_cast<int>(report.warnings.size());
    }
    // Without this, a wrong or empty content folder would end with "checked 0 scenes: 0 errors"
    // and pass.
    if (names.empty()) {
        std::fprintf(stderr, "error: %s/scenes: no scene files\n", contentRoot.c_str());
        ++errors;
    }
    std::printf("checked %zu scenes: %d errors, %d warnings\n", names.size(), errors, warnings);
    return errors ? 1 : 0;
}

void registerCheckTool() {
    registerTool(
        {.option = "--check",
         .usage = [] { return std::string("playhouse --check"); },
         .run = [](const ToolRequest& request) { return checkContent(request.contentRoot); }});
}

}  // namespace engine
