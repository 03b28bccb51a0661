/*
 * Turns the active scene and the runtime's kept scene into one JSON text, indented by two spaces.
 * The walk starts at the roots of both scenes and recurses through the children of the transforms;
 * field values are read through the field table of each component's type, so a newly registered
 * field shows up without a change here. References are resolved to paths at the moment of the
 * dump, through the runtime's registry.
 */
#include "engine/content/scene_dump.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/core/type_info.h"

namespace engine {

using nlohmann::json;

namespace {

json linkJson(const Runtime& runtime, const ObjectLink& link) {
    // An invalid handle gives null, while a valid one that the registry no longer finds gives
    // "(destroyed)", so the two cases stay distinct in the output.
    if (!link.object.valid()) return nullptr;
    const GameObject* o = runtime.registry().find(link.object);
    return o ? json(o->path()) : json("(destroyed)");
}

json valueJson(const Runtime& runtime, const FieldValue& value) {
    // An alternative of FieldValue without a branch of its own falls through to json(v), so adding
    // one that nlohmann cannot convert stops the build instead of failing during a dump.
    return std::visit(
        [&runtime](const auto& v) -> json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Vec3>)
                return json::array({v.x, v.y, v.z});
            else if constexpr (std::is_same_v<V, Color>)
                return json::array({v.r, v.g, v.b, v.a});
            else if constexpr (std::is_same_v<V, ObjectLink>)
                return linkJson(runtime, v);
            else if constexpr (std::is_same_v<V, std::vector<Call>>) {
                json list = json::array();
                for (const auto& c : v)
                    list.push_back(
                        {{"target", linkJson(runtime, c.target)}, {"call", c.operation}});
                return list;
            } else if constexpr (std::is_same_v<V, std::vector<ObjectLink>>) {
                json list = json::array();
                for (const auto& l : v) list.push_back(linkJson(runtime, l));
                return list;
            } else
                return json(v);
        },
        value);
}

json objectJson(const GameObject& o) {
    const Transform& t = o.transform();
    const Vec3 p = t.localPosition(), s = t.localScale();
    json out = {{"name", o.name()},
                {"active", o.activeSelf()},
                {"position", {p.x, p.y, p.z}},
                {"rotation", t.localRotation()},
                {"scale", {s.x, s.y, s.z}}};
    // Tag, components and children are left out when empty, so a reader must take a missing key as
    // empty.
    if (!o.tag().empty()) out["tag"] = o.tag();
    json components = json::array();
    for (const auto& c : o.components()) {
        json cj = {{"type", c->type().name}, {"enabled", c->enabled()}};
        // Fields sit in the same JSON object as "type" and "enabled", so a field by either name
        // would replace that entry.
        for (const FieldInfo& f : c->type().fields) cj[f.name] = valueJson(o.runtime(), f.get(*c));
        components.push_back(std::move(cj));
    }
    if (!components.empty()) out["components"] = std::move(components);
    json children = json::array();
    for (const Transform* child : t.children()) children.push_back(objectJson(child->gameObject()));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

}  // namespace

std::string dumpScene(const Runtime& runtime) {
    json out = json::object();
    const Scene* scene = runtime.activeScene();
    // Without an active scene the name is empty and "objects" is an empty list; the kept objects
    // are written all the same.
    out["scene"] = scene ? scene->name() : "";
    json objects = json::array();
    if (scene)
        for (const GameObject* root : scene->roots()) objects.push_back(objectJson(*root));
    out["objects"] = std::move(objects);
    json kept = json::array();
    for (const GameObject* root : runtime.keptScene().roots()) kept.push_back(objectJson(*root));
    out["kept"] = std::move(kept);
    return out.dump(2);
}

}  // namespace engine
