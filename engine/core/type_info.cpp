#include "engine/core/type_info.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// Returns a pointer into the vector itself, so the list must not grow or shrink while anyone holds
// the result. The first of two equal names wins.
template <class T>
const T* byName(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& i) { return i.name == name; });
    return it == items.end() ? nullptr : &*it;
}
}  // namespace

const FieldInfo* TypeInfo::field(std::string_view n) const {
    return byName(fields, n);
}
const OperationInfo* TypeInfo::operation(std::string_view n) const {
    return byName(operations, n);
}
const RoutineInfo* TypeInfo::routine(std::string_view n) const {
    return byName(routines, n);
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;  // process-wide: the table of script types, like a class table
    return registry;
}

void TypeRegistry::add(const TypeInfo& type) {
    // Registration may run more than once; a different type under a taken name would make
    // content bind to whichever came first.
    if (const TypeInfo* taken = find(type.name)) {
        if (taken == &type) return;
        throw std::logic_error("two component types are named '" + type.name + "'");
    }
    types_.push_back(&type);
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = std::find_if(types_.begin(), types_.end(),
                           [&](const TypeInfo* t) { return t->name == name; });
    return it == types_.end() ? nullptr : *it;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto* t : types_) out.push_back(t->name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
