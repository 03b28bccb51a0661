/*
 * Checks the rules that script types declare against the scene definitions that use them, before
 * anything is built. Both public checks go through every component's rules and first ask canFire
 * whether the rule could apply to that object in that scene; a rule that could not is passed over,
 * so fields it needs may stay empty. One check then looks for needed references that are unbound,
 * the other for animation states that the target's controller lacks. Each keeps a small list per
 * component to avoid repeating itself.
 */
#include "engine/tools/check/rule_references.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/describe.h"
#include "engine/render/animation_library.h"
#include "engine/render/animator.h"

namespace engine {

namespace {

// Whether an object other than `self` has this name (or tag).
bool another(const SceneDef& scene, std::size_t self, const std::string& name, bool tag) {
    // The object itself is left out, so a rule about meeting another "Ball" does not count as
    // possible when the scene's one "Ball" is the object holding the rule.
    for (std::size_t i = 0; i < scene.objects.size(); ++i)
        if (i != self && (tag ? scene.objects[i].tag : scene.objects[i].name) == name) return true;
    return false;
}

// Whether an object of this name (`self` too) calls the operation on `self`.
bool callsOn(const SceneDef& scene, std::size_t self, const std::string& name,
             const std::string& operation) {
    for (const ObjectDef& object : scene.objects) {
        // An empty name accepts a caller of any name.
        if (!name.empty() && object.name != name) continue;
        for (const ComponentDef& component : object.components)
            for (const FieldDef& field : component.fields)
                if (const auto* calls = std::get_if<std::vector<CallDef>>(&field.value))
                    for (const CallDef& call : *calls)
                        if (call.target.object == static_cast<int>(self) &&
                            call.operation == operation)
                            return true;
    }
    return false;
}

// Conditions left empty in the rule do not restrict it, so a rule with none of them can fire
// anywhere. The object's own name and tag are tested first, then what the rest of the scene must
// offer.
bool canFire(const SceneDef& scene, std::size_t self, const RuleInfo& rule) {
    const ObjectDef& object = scene.objects[self];
    if (!rule.ownName.empty() && object.name != rule.ownName) return false;
    if (!rule.ownTag.empty() && object.tag != rule.ownTag) return false;
    // For a rule set off by a call, the answer rests on the wiring: some object, narrowed by
    // otherName if given, must have a call bound to this very object. Merely being in the scene is
    // not enough.
    if (!rule.call.empty()) return callsOn(scene, self, rule.otherName, rule.call);
    if (!rule.otherName.empty() && !another(scene, self, rule.otherName, false)) return false;
    if (!rule.otherTag.empty() && !another(scene, self, rule.otherTag, true)) return false;
    return true;
}

// Why the rule can fire here, for the message; empty for a rule that always can.
std::string whenText(const RuleInfo& rule) {
    // Only the first condition that applies is told, from the most specific to the least.
    if (!rule.call.empty()) return "\"" + rule.otherName + "\" calls " + rule.call + " on it";
    if (!rule.otherName.empty()) return "the scene has \"" + rule.otherName + "\"";
    if (!rule.otherTag.empty()) return "the scene has an object tagged \"" + rule.otherTag + "\"";
    if (!rule.ownName.empty()) return "the object is \"" + rule.ownName + "\"";
    if (!rule.ownTag.empty()) return "the object is tagged \"" + rule.ownTag + "\"";
    return {};
}

// Turns "slots[2]" into "slots"; without a bracket find gives npos and substr keeps the whole
// name.
std::string_view baseName(std::string_view field) {
    return field.substr(0, field.find('['));
}

// Whether "name" or "name[i]" is bound in the component's definition.
bool bound(const ComponentDef& component, std::string_view field) {
    // For "slots[2]" the name is "slots" and the index parsed below is 2; from_chars stops at the
    // closing bracket.
    const std::size_t bracket = field.find('[');
    const std::string_view name = field.substr(0, bracket);
    const auto def = std::find_if(component.fields.begin(), component.fields.end(),
                                  [&](const FieldDef& f) { return f.field->name == name; });
    if (def == component.fields.end()) {  // not written: a reference stays unbound
        // A name the type does not know counts as unbound too, so it is reported instead of
        // passing silently.
        const FieldInfo* info = component.type->field(name);
        return info && !isReference(info->kind);
    }
    // A negative object index marks a reference that points at nothing.
    if (const auto* ref = std::get_if<RefDef>(&def->value)) return ref->object >= 0;
    const auto* list = std::get_if<std::vector<RefDef>>(&def->value);
    if (!list) return true;  // a plain value is never missing
    // A list named as a whole asks for no particular element, so even an empty list satisfies it.
    if (bracket == std::string_view::npos) return true;
    std::size_t index = 0;
    std::from_chars(field.data() + bracket + 1, field.data() + field.size(), index);
    // An index past the end is as unbound as an empty element: with two elements, "slots[2]" fails
    // here before the list is read.
    return index < list->size() && (*list)[index].object >= 0;
}

const FieldDef* fieldOf(const ComponentDef& component, std::string_view name) {
    const auto def = std::find_if(component.fields.begin(), component.fields.end(),
                                  [&](const FieldDef& f) { return f.field->name == name; });
    return def == component.fields.end() ? nullptr : &*def;
}

// The controller named by the object's animator: empty without an animator.
std::optional<std::string> controllerOn(const ObjectDef& object) {
    // The result has three cases that the caller words differently: nullopt for no animator, an
    // empty string for an animator that names no controller, and otherwise the controller's name.
    // The first animator on the object decides.
    for (const ComponentDef& c : object.components) {
        if (c.type != &typeInfo<Animator>()) continue;
        if (const FieldDef* f = fieldOf(c, "controller"))
            if (const auto* value = std::get_if<FieldValue>(&f->value))
                if (const auto* name = std::get_if<std::string>(value)) return *name;
        return std::string();
    }
    return std::nullopt;
}

std::string quotedStates(const AnimationController& controller) {
    std::string out;
    for (const AnimationState& state : controller.states)
        out += (out.empty() ? "\"" : ", \"") + state.name + "\"";
    return out.empty() ? "none" : out;
}

}  // namespace

// Follows each rule's animator field to the object it points at, reads that object's controller
// and looks up every state the rule plays. The issue is filed under the script that declares the
// rule, not under the target, whose path goes into the message.
std::vector<ContentIssue> missingRuleStates(const SceneDef& scene, const std::string& file,
                                            AnimationLibrary& animations) {
    std::vector<ContentIssue> out;
    for (std::size_t i = 0; i < scene.objects.size(); ++i)
        for (const ComponentDef& component : scene.objects[i].components) {
            // Shared by all rules of the component, so a state that two of them miss is reported
            // once, under the first rule.
            std::vector<std::string> reported;
            for (const RuleInfo& rule : component.type->rules) {
                if (rule.states.empty() || !canFire(scene, i, rule)) continue;
                const FieldDef* field = fieldOf(component, rule.animatorField);
                const auto* ref = field ? std::get_if<RefDef>(&field->value) : nullptr;
                if (!ref || ref->object < 0) continue;  // an empty field of its own
                const ObjectDef& target = scene.objects[static_cast<std::size_t>(ref->object)];
                const std::optional<std::string> name = controllerOn(target);
                std::string problem;
                const auto controller =
                    name && !name->empty() ? animations.find(*name, problem) : nullptr;
                // A controller that does not load is its own check's to report.
                if (name && !name->empty() && !controller) continue;
                // Chosen once for the target, since the reason is the same for every state of the
                // rule.
                const std::string lacks = controller ? ", whose controller \"" + *name +
                                                           "\" has no such state (it has " +
                                                           quotedStates(*controller) + ")"
                                          : name ? ", whose animator has no controller"
                                                 : ", which has no animator";
                for (const std::string& state : rule.states) {
                    // With no controller at all, no state can be found, so each one the rule plays
                    // is reported.
                    if (controller && controller->findState(state) >= 0) continue;
                    if (std::find(reported.begin(), reported.end(), state) != reported.end())
                        continue;
                    reported.push_back(state);
                    const std::string where = pathOf(scene, ref->object);
                    out.push_back({.file = file,
                                   .object = pathOf(scene, static_cast<int>(i)),
                                   .component = component.type->name,
                                   .field = rule.animatorField,
                                   .message = "the \"" + rule.name + "\" rule plays state \"" +
                                              state + "\" on " + where + lacks});
                }
            }
        }
    return out;
}

// Gathers first and writes afterwards, because the message for a list needs the number of its
// empty elements, which is known only when all the component's rules have been seen.
std::vector<ContentIssue> emptyRuleReferences(const SceneDef& scene, const std::string& file) {
    std::vector<ContentIssue> out;
    // Each empty field once per script, with the first rule that needs it; the elements of
    // one list as its first empty element and how many more.
    struct Empty {
        std::string field;
        // Points into the component type's own rules, which stay unchanged while the issues are
        // written.
        const RuleInfo* rule;
        int more = 0;
    };
    for (std::size_t i = 0; i < scene.objects.size(); ++i)
        for (const ComponentDef& component : scene.objects[i].components) {
            std::vector<Empty> empty;
            for (const RuleInfo& rule : component.type->rules) {
                if (!canFire(scene, i, rule)) continue;
                for (const std::string& field : rule.fields) {
                    if (bound(component, field)) continue;
                    auto same = std::find_if(empty.begin(), empty.end(), [&](const Empty& e) {
                        // Plain fields match only by their full name, while elements match any
                        // entry of the same list. If a rule needs "slots[1]" and "slots[3]" and
                        // both are empty, the first makes the entry and the second raises its
                        // count to 1, giving "and 1 more element of the list".
                        return e.field == field || (field.find('[') != std::string::npos &&
                                                    baseName(e.field) == baseName(field));
                    });
                    if (same == empty.end())
                        empty.push_back({field, &rule});
                    else if (same->field != field)
                        ++same->more;
                }
            }
            for (const Empty& e : empty) {
                const std::string when = whenText(*e.rule);
                std::string message = "empty, but the \"" + e.rule->name + "\" rule uses it";
                // A rule without conditions gives no reason text, so the message then ends after
                // naming the rule.
                if (!when.empty()) message += " and can fire here (" + when + ")";
                if (e.more)
                    message += ", and " + std::to_string(e.more) +
                               (e.more == 1 ? " more element" : " more elements") + " of the list";
                out.push_back({.file = file,
                               .object = pathOf(scene, static_cast<int>(i)),
                               .component = component.type->name,
                               .field = e.field,
                               .message = std::move(message)});
            }
        }
    return out;
}

}  // namespace engine
