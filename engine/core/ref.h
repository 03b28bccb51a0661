#pragma once
// References that scene content binds: to an object, or to a component on an object,
// and bound lists of them. A reference resolves in the runtime it belongs to (the one of
// the object it was made from, or of the component whose field it is), never in
// another. Using one that is unbound, destroyed, past the end of its list, or whose
// component is not there throws MissingReference.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/object_id.h"

namespace engine {

class Runtime;

// The object `id` names in `runtime`; nullptr for none or no runtime.
GameObject* resolveObject(const Runtime* runtime, ObjectId id);
// Interns a label for messages ("Character.sound"); the text lives for the process.
const char* internLabel(std::string_view text);
[[noreturn]] void throwMissing(const char* label, ObjectId id, const char* what);
[[noreturn]] void throwMissingComponent(const char* label, const Runtime* runtime, ObjectId id,
                                        const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(ObjectLink link, Runtime* runtime, const char* label = nullptr)
        : link_(link), runtime_(runtime), label_(label) {}
    Ref(T& target);  // NOLINT: a component or object converts to its reference

    // The target, or nullptr when unbound, destroyed or missing.
    T* find() const;
    // The target; throws MissingReference when there is none.
    T& get() const;
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    bool alive() const { return find() != nullptr; }
    bool bound() const { return link_.object.valid(); }

    ObjectLink link() const { return link_; }
    Runtime* runtime() const { return runtime_; }
    void bind(ObjectLink link, Runtime* runtime, const char* label) {
        link_ = link;
        runtime_ = runtime;
        label_ = label;
    }
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.link_ == b.link_ && (!a.bound() || a.runtime_ == b.runtime_);
    }

private:
    ObjectLink link_;
    Runtime* runtime_ = nullptr;
    const char* label_ = nullptr;
};

template <class T>
class RefList {
public:
    RefList() = default;
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    // Throws MissingReference past the end: a list shorter than the element a rule uses.
    const Ref<T>& operator[](int index) const;
    const Ref<T>& at(int index) const { return (*this)[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void push_back(Ref<T> ref) { items_.push_back(std::move(ref)); }
    void clear() { items_.clear(); }
    void setLabel(const char* label) { label_ = label; }

private:
    std::vector<Ref<T>> items_;
    const char* label_ = nullptr;
};

[[noreturn]] void throwPastEnd(const char* label, int index, int size);

template <class T>
Ref<T>::Ref(T& target) {
    if constexpr (std::is_same_v<T, GameObject>) {
        link_ = {target.id(), -1};
        runtime_ = &target.runtime();
    } else {
        const GameObject& owner = target.gameObject();
        runtime_ = &owner.runtime();
        int nth = 0;
        for (const auto& c : owner.components()) {
            if (c.get() == &target) break;
            if (dynamic_cast<T*>(c.get())) ++nth;
        }
        link_ = {owner.id(), nth};
    }
}

template <class T>
T* Ref<T>::find() const {
    GameObject* object = resolveObject(runtime_, link_.object);
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return object;
    else
        return object->findComponent<T>(link_.component < 0 ? 0 : link_.component);
}

template <class T>
T& Ref<T>::get() const {
    if (T* t = find()) return *t;
    if (!link_.object.valid()) throwMissing(label_, link_.object, "not bound");
    if (!resolveObject(runtime_, link_.object))
        throwMissing(label_, link_.object, "object destroyed");
    if constexpr (requires { T::kTypeName; })
        throwMissingComponent(label_, runtime_, link_.object, T::kTypeName);
    else
        throwMissingComponent(label_, runtime_, link_.object, "the component");
}

template <class T>
const Ref<T>& RefList<T>::operator[](int index) const {
    if (index < 0 || index >= size()) throwPastEnd(label_, index, size());
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace engine
