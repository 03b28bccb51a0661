#pragma once
// How a component type describes itself once. A type declares
//
//   static constexpr const char* kTypeName = "Character";
//   static void describe(TypeBuilder<Character>& t) {
//       t.field("rb", &Character::rb).field("chair", &Character::chair);
//       t.operation("OnbtnClick", &Character::OnbtnClick);
//   }
//
// and derives from Described<Character> (or Described<Character, Component>). A numbered
// family of operations binds its names from a table, each to one function that takes the
// number: t.operation(kServings[k], &Buttons::serve, k + 1).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "engine/core/type_info.h"

namespace engine {

// Declared ahead of its definition because Described and TypeBuilder::targetOf both name it.
template <class T>
const TypeInfo& typeInfo();

template <class T, class Base = Script>
class Described : public Base {
public:
    using Base::Base;
    const TypeInfo& type() const override { return typeInfo<T>(); }
};

namespace detail {

// The kind of a plain field type; any other type is a compile error.
template <class M>
constexpr FieldKind plainKind() {
    // The match is exact, so a double or unsigned member is refused rather than converted. The
    // assertion tests sizeof(M) so that it depends on M and fires only when no branch above
    // matched.
    if constexpr (std::is_same_v<M, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_same_v<M, int>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<M, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<M, std::string>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<M, Vec3>)
        return FieldKind::Vec3;
    else if constexpr (std::is_same_v<M, Color>)
        return FieldKind::Color;
    else if constexpr (std::is_same_v<M, std::vector<float>>)
        return FieldKind::FloatList;
    else if constexpr (std::is_same_v<M, std::vector<std::string>>)
        return FieldKind::StringList;
    else if constexpr (std::is_same_v<M, std::vector<Call>>)
        return FieldKind::CallList;
    else
        static_assert(sizeof(M) == 0, "a field of a type content cannot bind");
}

// Plain members have no Target here; assign, read and targetOf test for Target to tell references
// from values.
template <class M>
struct FieldTraits {
    static constexpr FieldKind kind = plainKind<M>();
};
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldKind kind =
        std::is_same_v<T, GameObject> ? FieldKind::Object : FieldKind::Component;
    using Target = T;
};
template <class T>
struct FieldTraits<RefList<T>> {
    static constexpr FieldKind kind =
        std::is_same_v<T, GameObject> ? FieldKind::ObjectList : FieldKind::ComponentList;
    using Target = T;
};

// A reference belongs to the runtime of the component whose field it is; one bound
// before the component is attached is bound again when it wakes.
template <class M>
void assign(M& member, const FieldValue& value, const char* label, Runtime* runtime) {
    if constexpr (requires { typename FieldTraits<M>::Target; }) {
        using Target = typename FieldTraits<M>::Target;
        if constexpr (std::is_same_v<M, Ref<Target>>) {
            member.bind(std::get<ObjectLink>(value), runtime, label);
        } else {
            member.clear();
            member.setLabel(label);
            const auto& links = std::get<std::vector<ObjectLink>>(value);
            for (std::size_t i = 0; i < links.size(); ++i) {
                std::string itemLabel = std::string(label) + "[" + std::to_string(i) + "]";
                member.push_back(Ref<Target>(links[i], runtime, internLabel(itemLabel)));
            }
        }
    } else {
        member = std::get<M>(value);
    }
}

// The inverse of assign: references come back as the links they hold, not as resolved objects, so
// the result can be assigned to another component of the same type.
template <class M>
FieldValue read(const M& member) {
    if constexpr (requires { typename FieldTraits<M>::Target; }) {
        using Target = typename FieldTraits<M>::Target;
        if constexpr (std::is_same_v<M, Ref<Target>>) {
            return member.link();
        } else {
            std::vector<ObjectLink> links;
            for (const auto& r : member) links.push_back(r.link());
            return links;
        }
    } else {
        return member;
    }
}

}  // namespace detail

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& field(std::string name, M C::*member) {
        using Traits = detail::FieldTraits<M>;
        FieldInfo f;
        f.name = name;
        f.kind = Traits::kind;
        f.target = targetOf<Traits>();
        const char* label = internLabel(info_.name + "." + name);
        f.set = [member, label](Component& c, const FieldValue& v) {
            detail::assign(static_cast<C&>(c).*member, v, label, c.runtimeIfAttached());
        };
        f.get = [member](const Component& c) {
            return detail::read(static_cast<const C&>(c).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field inside a member struct, reached by an accessor: [](C& c) -> float& {...}.
    template <class Access>
    requires std::is_invocable_v<Access, C&> TypeBuilder& field(std::string name, Access access) {
        using M = std::remove_reference_t<std::invoke_result_t<Access, C&>>;
        using Traits = detail::FieldTraits<M>;
        FieldInfo f;
        f.name = name;
        f.kind = Traits::kind;
        f.target = targetOf<Traits>();
        const char* label = internLabel(info_.name + "." + name);
        f.set = [access, label](Component& c, const FieldValue& v) {
            detail::assign(access(static_cast<C&>(c)), v, label, c.runtimeIfAttached());
        };
        f.get = [access](const Component& c) {
            return detail::read(access(const_cast<C&>(static_cast<const C&>(c))));
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // An enum field, written in content as one of the names.
    template <class E>
    TypeBuilder& field(std::string name, E C::*member,
                       std::initializer_list<std::pair<const char*, E>> names) {
        // Wraps the member pointer in an accessor, so the overload below holds the only enum
        // conversion.
        return field(
            std::move(name), [member](C& c) -> E& { return c.*member; }, names);
    }

    template <class Access, class E = std::remove_reference_t<std::invoke_result_t<Access, C&>>>
    requires std::is_invocable_v<Access, C&> TypeBuilder& field(
        std::string name, Access access, std::initializer_list<std::pair<const char*, E>> names) {
        static_assert(std::is_enum_v<E>);
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldKind::Enum;
        // Owns its strings and is copied into both closures, because the initializer_list's array
        // does not outlast the describe call.
        std::vector<std::pair<std::string, E>> table;
        for (const auto& [text, value] : names) {
            f.enumNames.emplace_back(text);
            table.emplace_back(text, value);
        }
        // Text that matches no name leaves the member as it was.
        f.set = [access, table](Component& c, const FieldValue& v) {
            const auto& text = std::get<std::string>(v);
            for (const auto& [t, value] : table)
                if (t == text) access(static_cast<C&>(c)) = value;
        };
        // When two names share a value, the one listed first is returned; a value without a name
        // reads back as an empty string.
        f.get = [access, table](const Component& c) -> FieldValue {
            const E current = access(const_cast<C&>(static_cast<const C&>(c)));
            for (const auto& [t, value] : table)
                if (value == current) return t;
            return std::string();
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Checks the value of the field described last when content is read.
    TypeBuilder& check(
        std::function<std::string(const FieldValue&, const std::string& contentRoot)> check) {
        info_.fields.back().check = std::move(check);
        return *this;
    }

    // Declares a rule and the fields it uses; a field this type does not have is a
    // mistake of the type's own description.
    TypeBuilder& rule(RuleInfo rule) {
        std::vector<std::string> used = rule.fields;
        if (!rule.animatorField.empty()) used.push_back(rule.animatorField);
        for (const std::string& f : used)
            if (!info_.field(f.substr(0, f.find('['))))
                throw std::logic_error(info_.name + " rule \"" + rule.name + "\" uses no field \"" +
                                       f + "\"");
        info_.rules.push_back(std::move(rule));
        return *this;
    }

    // The values content may give the number field described last (see FieldInfo::range).
    TypeBuilder& range(double min, double max) {
        info_.fields.back().range = FieldInfo::Range{min, max};
        return *this;
    }

    TypeBuilder& operation(std::string name, void (C::*fn)()) {
        info_.operations.push_back(
            {std::move(name), [fn](Component& c) { (static_cast<C&>(c).*fn)(); }});
        return *this;
    }

    // One of a numbered family of operations that content names one by one ("Popcorn1true"
    // to "Popcorn7true"): every name of the family calls the same function with its number.
    TypeBuilder& operation(std::string name, void (C::*fn)(int), int number) {
        info_.operations.push_back(
            {std::move(name), [fn, number](Component& c) { (static_cast<C&>(c).*fn)(number); }});
        return *this;
    }

    TypeBuilder& routine(std::string name, Routine (C::*fn)()) {
        // The flag says whether the routine takes an object. Here it is false and the closure
        // drops the link it is passed.
        info_.routines.push_back({std::move(name), false, [fn](Component& c, ObjectLink) {
                                      return (static_cast<C&>(c).*fn)();
                                  }});
        return *this;
    }

    TypeBuilder& routine(std::string name, Routine (C::*fn)(Ref<GameObject>)) {
        info_.routines.push_back({std::move(name), true, [fn](Component& c, ObjectLink arg) {
                                      return (static_cast<C&>(c).*
                                              fn)(Ref<GameObject>(arg, c.runtimeIfAttached()));
                                  }});
        return *this;
    }

private:
    // The type a component reference refers to; none for plain values and objects.
    template <class Traits>
    static auto targetOf() -> const TypeInfo& (*)() {
        // Returns the address of typeInfo without calling it. Two types may hold references to
        // each other, or a type to itself, and calling it while describing would re-enter a static
        // that is still being initialised.
        if constexpr (requires { typename Traits::Target; }) {
            if constexpr (!std::is_same_v<typename Traits::Target, GameObject>)
                return &typeInfo<typename Traits::Target>;
        }
        return nullptr;
    }

    TypeInfo& info_;
};

template <class T>
const TypeInfo& typeInfo() {
    // A function-local static: built once, even with several threads asking, and at the same
    // address from then on, so references to it stay valid.
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = T::kTypeName;
        // An abstract type cannot be constructed, so its create and clone stay unset; it can still
        // serve as a reference target through matches.
        if constexpr (!std::is_abstract_v<T>) {
            t.create = [] { return std::shared_ptr<Component>(std::make_shared<T>()); };
            // Goes through T's copy constructor. Component's own copy constructor passes on only
            // the enabled flag, so the clone has no owner and is not awake.
            t.clone = [](const Component& c) {
                return std::shared_ptr<Component>(std::make_shared<T>(static_cast<const T&>(c)));
            };
        }
        // Accepts classes derived from T as well, unlike a comparison of type names.
        t.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        // The type of &T::frame names the class that declares it. A script that only inherits
        // frame yields void (Script::*)() and gets false; one that overrides it yields its own
        // class there and gets true.
        if constexpr (std::is_base_of_v<Script, T>)
            t.hasFrame = !std::is_same_v<decltype(&T::frame), void (Script::*)()>;
        // Describing is optional. A describe inherited from a base that takes that base's
        // TypeBuilder does not match, so the base's fields are not added to T.
        if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) {
            TypeBuilder<T> builder(t);
            T::describe(builder);
        }
        return t;
    }();
    return info;
}

// Makes a type known to content by its name.
template <class T>
void registerType() {
    TypeRegistry::instance().add(typeInfo<T>());
}

}  // namespace engine
