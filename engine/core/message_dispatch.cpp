/*
 * Runs script handlers and operations, and turns two kinds of failure into log lines. The guard
 * template passes what it caught to logCaught, which names the scene, object, script and handler.
 * run and sendMessage look operations up by name in each component's type and catch nothing
 * themselves, so a throw reaches whatever guard encloses the call.
 */
#include "engine/core/message_dispatch.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/type_info.h"

namespace engine {

void MessageDispatch::logCaught(const Component& component, std::string_view handler,
                                const std::exception& error, bool missing) const {
    // The handler may have destroyed its own object, whose id then no longer resolves: the line
    // says scene '?' and object '(destroyed)'.
    const GameObject* object = runtime_.registry().find(component.ownerId());
    std::string line = missing ? "missing reference: scene '" : "unknown operation: scene '";
    line += object && object->scene() ? object->scene()->name() : std::string("?");
    line += "', object '";
    line += object ? object->path() : std::string("(destroyed)");
    line += "', script '" + component.type().name + "', handler '" + std::string(handler) +
            "': " + error.what();
    if (missing)
        logDebug(line);
    else
        logError(line);
}

void MessageDispatch::run(const Call& call) {
    GameObject* target = runtime_.registry().find(call.target.object);
    if (!target) throw MissingReference("the object of '" + call.operation + "' is destroyed");
    for (const auto& c : target->components())
        if (const OperationInfo* op = c->type().operation(call.operation)) {
            op->call(*c);
            return;
        }
    throw MissingReference("no script on '" + target->name() + "' has '" + call.operation + "'");
}

void MessageDispatch::sendMessage(GameObject& object, std::string_view operation) {
    // A copy: an operation may add components to the object.
    const auto components = object.components();
    // Unlike in run, an object where no component has the operation is passed over silently.
    for (const auto& c : components)
        if (const OperationInfo* op = c->type().operation(operation)) op->call(*c);
}

void MessageDispatch::appPause(bool paused) {
    // Collected first, since handlers may change the hierarchy during a walk. An owner destroyed
    // by an earlier handler no longer resolves, so its script is skipped.
    std::vector<std::pair<ObjectId, Script*>> scripts;
    runtime_.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (auto* s = dynamic_cast<Script*>(c.get())) scripts.emplace_back(o.id(), s);
    });
    for (auto [owner, script] : scripts) {
        if (!runtime_.registry().find(owner)) continue;
        guard(*script, paused ? "pause" : "resume", [s = script, paused] { s->appPause(paused); });
    }
}

}  // namespace engine
