/*
 * Walks a scene's definitions, without building any objects, and looks for animation events that
 * nobody would answer. For each animator it finds the controller by name, goes through the events
 * of all its states and asks whether a component type on the same object has the operation called.
 * Each operation that is not found becomes one content issue, which also lists the scripts that
 * are there.
 */
#include "engine/tools/check/event_receivers.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/render/animation_library.h"
#include "engine/render/animator.h"

namespace engine {

namespace {

// A field's value is a variant that may hold something other than a plain value, and a plain value
// may not be text, so both layers are tested. Empty means no controller is named.
std::string controllerOf(const ComponentDef& animator) {
    for (const FieldDef& f : animator.fields) {
        if (f.field->name != "controller") continue;
        if (const auto* value = std::get_if<FieldValue>(&f.value))
            if (const auto* name = std::get_if<std::string>(value)) return *name;
    }
    return {};
}

bool receives(const ObjectDef& object, const std::string& operation) {
    return std::any_of(object.components.begin(), object.components.end(),
                       [&](const ComponentDef& c) { return c.type->operation(operation); });
}

std::string scriptsOf(const ObjectDef& object) {
    std::string names;
    for (const ComponentDef& c : object.components) {
        // Components without operations could never receive an event, so naming them would not
        // help whoever reads the message.
        if (c.type->operations.empty()) continue;
        names += (names.empty() ? "" : ", ") + c.type->name;
    }
    return names.empty() ? "no script with operations" : "scripts " + names;
}

}  // namespace

std::vector<ContentIssue> unreceivedAnimationEvents(const SceneDef& scene, const std::string& file,
                                                    AnimationLibrary& animations) {
    std::vector<ContentIssue> out;
    const TypeInfo& animatorType = typeInfo<Animator>();
    for (std::size_t i = 0; i < scene.objects.size(); ++i) {
        const ObjectDef& object = scene.objects[i];
        for (const ComponentDef& c : object.components) {
            if (c.type != &animatorType) continue;
            const std::string name = controllerOf(c);
            std::string error;
            const auto controller = name.empty() ? nullptr : animations.find(name, error);
            if (!controller) continue;
            // Kept per animator: if the states "Open" and "Close" both call a missing "Ping",
            // there is one error and it names "Open", the earlier state. Another animator with the
            // same gap gets its own.
            std::vector<std::string> reported;
            for (const AnimationState& state : controller->states)
                for (const AnimationEvent& event : state.events) {
                    if (receives(object, event.call) ||
                        std::find(reported.begin(), reported.end(), event.call) != reported.end())
                        continue;
                    reported.push_back(event.call);
                    out.push_back({.file = file,
                                   .object = pathOf(scene, static_cast<int>(i)),
                                   .component = animatorType.name,
                                   .field = "controller",
                                   .message = "\"" + name + "\" state \"" + state.name +
                                              "\" calls \"" + event.call +
                                              "\", which no script on the object has (it has " +
                                              scriptsOf(object) + ")"});
                }
        }
    }
    return out;
}

}  // namespace engine
