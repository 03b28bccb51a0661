/*
 * Turns scene definitions into live objects in two passes and then wakes them. The first pass
 * creates every object and fills a table parallel to def.objects; the second creates the
 * components and uses that table to turn object indices into runtime ids.
 */
#include "engine/content/scene_builder.h"

#include "engine/core/runtime.h"

namespace engine {

namespace {

// A negative index gives an empty link, so an unbound reference stays unbound.
ObjectLink link(const RefDef& ref, const std::vector<GameObject*>& made) {
    if (ref.object < 0) return {};
    return {made[static_cast<std::size_t>(ref.object)]->id(), ref.component};
}

FieldValue toValue(const DefValue& value, const std::vector<GameObject*>& made) {
    if (const auto* plain = std::get_if<FieldValue>(&value)) return *plain;
    if (const auto* one = std::get_if<RefDef>(&value)) return link(*one, made);
    if (const auto* calls = std::get_if<std::vector<CallDef>>(&value)) {
        std::vector<Call> out;
        for (const CallDef& c : *calls) out.push_back({link(c.target, made), c.operation});
        return out;
    }
    // Only a reference list is left by now; std::get would throw on any other alternative.
    std::vector<ObjectLink> links;
    for (const RefDef& r : std::get<std::vector<RefDef>>(value)) links.push_back(link(r, made));
    return links;
}

}  // namespace

void buildScene(const SceneDef& def, Runtime& runtime, Scene& scene) {
    std::vector<GameObject*> made;
    made.reserve(def.objects.size());
    for (const ObjectDef& o : def.objects) {
        // A parent must come earlier in def.objects: an object at index 2 with parent 0 reads
        // made[0], which is already filled.
        Transform* parent =
            o.parent >= 0 ? &made[static_cast<std::size_t>(o.parent)]->transform() : nullptr;
        GameObject& object = runtime.newObject(o.name, scene, parent);
        object.setTag(o.tag);
        object.setActive(o.active);
        object.transform().setLocalPosition(o.position);
        object.transform().setLocalRotation(o.rotation);
        object.transform().setLocalScale(o.scale);
        made.push_back(&object);
    }
    // Every object exists before any field is bound, so references can point anywhere.
    for (std::size_t i = 0; i < def.objects.size(); ++i) {
        for (const ComponentDef& c : def.objects[i].components) {
            std::shared_ptr<Component> component = c.type->create();
            component->setEnabled(c.enabled);
            for (const FieldDef& f : c.fields) f.field->set(*component, toValue(f.value, made));
            made[i]->addComponent(std::move(component));
        }
    }
    // Waking comes last, when every component is attached and its fields are set.
    runtime.wake(made);
}

}  // namespace engine
