/*
 * Holds the parts of Ref and RefList that need no template: resolving an id, interning labels and
 * throwing MissingReference with the label in front, as in "Character.sound: not bound".
 */
#include "engine/core/ref.h"

#include <mutex>
#include <set>

#include "engine/core/runtime.h"

namespace engine {

GameObject* resolveObject(const Runtime* runtime, ObjectId id) {
    return runtime ? runtime->registry().find(id) : nullptr;
}

const char* internLabel(std::string_view text) {
    static std::mutex mutex;  // process-wide: guards the labels
    // process-wide: constant texts for messages, never changed once made
    static std::set<std::string, std::less<>> labels;
    // The lock covers lookup and insertion together. A std::set never moves its elements, so a
    // returned pointer stays valid as later labels are added, and equal texts give the same
    // pointer.
    std::lock_guard lock(mutex);
    auto it = labels.find(text);
    if (it == labels.end()) it = labels.emplace(text).first;
    return it->c_str();
}

namespace {
std::string prefix(const char* label) {
    return label ? std::string(label) + ": " : std::string();
}
}  // namespace

void throwMissing(const char* label, ObjectId, const char* what) {
    throw MissingReference(prefix(label) + what);
}

void throwMissingComponent(const char* label, const Runtime* runtime, ObjectId id,
                           const char* typeName) {
    // Looked up again only to name the object in the message; '?' stands in when it does not
    // resolve.
    const GameObject* object = resolveObject(runtime, id);
    throw MissingReference(prefix(label) + "no " + typeName + " on '" +
                           (object ? object->name() : std::string("?")) + "'");
}

void throwPastEnd(const char* label, int index, int size) {
    throw MissingReference(prefix(label) + "no element " + std::to_string(index) +
                           " in a list of " + std::to_string(size));
}

}  // namespace engine
