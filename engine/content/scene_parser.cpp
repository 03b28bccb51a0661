/*
 * Turns a scene's JSON into object, component and field definitions, collecting faults along the
 * way instead of stopping at the first. Prefab instances are expanded first, then the object tree
 * is flattened into one list in which parents and children refer to each other by index. Component
 * types are filled in after that and field values last, because resolving a reference needs the
 * names, ids and component types of the whole scene. The passes share the Parser's members, and
 * their raw entries point into the expanded JSON, so that JSON must stay put until the last pass
 * ends.
 */
#include "engine/content/scene_parser.h"

#include <map>
#include <set>

#include "engine/content/field_parser.h"
#include "engine/content/json_file.h"
#include "engine/core/json_text.h"

namespace engine {

using nlohmann::json;

namespace {

// The keys an object may still have once prefabs are expanded. prefab, part, set and grid are
// accepted in content but not listed here, so one that survives expansion is reported as unknown.
constexpr const char* kObjectKeys[] = {"name",  "tag", "active",     "position", "rotation",
                                       "scale", "id",  "components", "children"};

// Gives "a, b" for two names and an empty string for none; callers that can meet an empty list
// test for it and write "none".
std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Holds the state of one parse. run moves the result out, so a Parser serves for a single scene.
// The expander, the type registry and the content root are held by reference and must outlive it.
class Parser {
public:
    Parser(const std::string& file, PrefabExpander& prefabs, const TypeRegistry& types,
           const std::string& contentRoot)
        : file_(file), prefabs_(prefabs), types_(types), contentRoot_(contentRoot) {}

    ParsedScene run(const std::string& name, const json& root);

private:
    // Objects: flattened in file order, components kept raw until every object is known.
    struct Pending {
        // An index into out_.scene.objects; a pointer would go stale as that vector grows.
        int object;
        const json* entry;
    };
    // Files a fault against the scene file, without a line. Empty strings stand for the parts that
    // do not apply.
    void error(const std::string& object, const std::string& component, const std::string& field,
               const std::string& message) {
        out_.report.errors.push_back({file_, object, component, field, message});
    }
    void warn(const std::string& object, const std::string& component, const std::string& field,
              const std::string& message) {
        out_.report.warnings.push_back({file_, object, component, field, message});
    }
    // A fault in an object's key or a component's field: one written in a prefab's file
    // names that file and line, once however many objects come from the prefab.
    void fieldError(const std::string& path, const json& entry, const std::string& component,
                    const std::string& key, const std::string& field, const std::string& message);
    const PrefabSite* siteOf(const json& entry, const std::string& key) const;
    void readObject(const json& entry, int parent, const std::string& parentPath);
    void readComponents(int object, const json& list);
    void readFields(int object, ComponentDef& def, const json& entry);
    bool resolve(int self, const std::string& path, const FieldInfo& field, RefDef& out,
                 std::string& problem) const;
    int descend(int from, std::string_view path) const;
    std::vector<CallDef> readCalls(int object, const json& entry, const TypeInfo& type,
                                   const FieldInfo& field, const ParsedField& parsed);
    // Spelled out for a message only: kept for every object, paths would cost the square of
    // the depth.
    std::string pathOf(int object) const;

    std::string file_;
    PrefabExpander& prefabs_;
    const TypeRegistry& types_;
    const std::string& contentRoot_;
    ParsedScene out_;
    std::vector<json> expanded_;  // kept alive for the pending component entries
    std::vector<Pending> pending_;
    // A component whose type is settled and whose fields still wait to be read; `component` is its
    // index in the object's own list.
    struct Field {
        int object;
        int component;
        const json* entry;
    };
    std::vector<Field> fields_;
    // From an "id" to its object's index: filled by readObject, read by resolve for "#id" paths.
    std::map<std::string, int> ids_;
    std::set<std::string> prefabFaults_;  // faults in prefab files reported so far
    int lineLookups_ = 0;
    // Indexes of the objects without a parent, in file order: where resolve starts a path such as
    // "Canvas/Free".
    std::vector<int> roots_;
    // Points into the root JSON given to run, or is null when the scene has no usable defaults.
    const json* defaults_ = nullptr;
};

// Returns what was read even when there are errors, so the report has to be consulted before the
// scene is used. Two faults end the run early: a root that is not an object, and "objects" missing
// or not a list. After others it goes on, to report as much as possible in one go.
ParsedScene Parser::run(const std::string& name, const json& root) {
    out_.scene.name = name;
    if (!root.is_object()) {
        error("", "", "", "expected a scene object, found " + describeJson(root));
        return std::move(out_);
    }
    for (const auto& [key, value] : root.items())
        if (key != "objects" && key != "defaults")
            error("", "", excerpt(key), "unknown key (a scene has \"objects\" and \"defaults\")");
    if (root.contains("defaults")) {
        // Type and field names are checked here, whether or not a component uses them. A default's
        // value is parsed in readFields, when a component falls back on it.
        defaults_ = &root["defaults"];
        if (!defaults_->is_object()) {
            error("", "", "defaults",
                  "expected an object of type names, found " + describeJson(*defaults_));
            // From here on the scene is read as if it had no defaults.
            defaults_ = nullptr;
        } else {
            for (const auto& [type, fields] : defaults_->items()) {
                const TypeInfo* t = types_.find(type);
                if (!t) error("", excerpt(type), "", "defaults for an unknown component type");
                // Tested apart from the type lookup, so an unknown type with a malformed value
                // yields both errors.
                if (!fields.is_object())
                    error("", excerpt(type), "",
                          "defaults: expected an object of fields, found " + describeJson(fields));
                else if (t)
                    for (const auto& [f, v] : fields.items())
                        if (!t->field(f))
                            error("", type, excerpt(f), "defaults for an unknown field");
            }
        }
    }
    const json* objects = root.contains("objects") ? &root["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        error("", "", "objects", "expected a list of objects");
        return std::move(out_);
    }
    prefabs_.checkFieldsWith(types_);
    std::vector<ContentIssue> problems;
    const json list = prefabs_.stamp(*objects, problems);
    expanded_.reserve(list.size());  // the pending entries point into it
    for (const json& entry : list) {
        // An instance without a name of its own goes by its prefab's, as below the root.
        std::string guess;
        for (const char* key : {"name", "prefab"})
            if (entry.is_object() && entry.contains(key) && entry[key].is_string()) {
                guess = entry[key].get<std::string>();
                break;
            }
        expanded_.push_back(prefabs_.expand(entry, excerpt(guess), problems));
    }
    for (ContentIssue& problem : problems) {
        // An issue that names no file lies in the scene's own file; one found in a prefab's file
        // keeps that name.
        if (problem.file.empty()) problem.file = file_;
        out_.report.errors.push_back(std::move(problem));
    }
    // -1 marks a root object. Once this loop ends the names, ids and indexes are final, which the
    // two passes below rely on.
    for (const json& entry : expanded_) readObject(entry, -1, "");
    // Types first, fields second: a reference may name a component of a later object.
    for (const Pending& p : pending_) readComponents(p.object, *p.entry);
    for (const Field& f : fields_) {
        // Neither objects nor components grow during this pass, so the reference handed to
        // readFields stays good while it fills the definition.
        auto& components = out_.scene.objects[static_cast<std::size_t>(f.object)].components;
        readFields(f.object, components[static_cast<std::size_t>(f.component)], *f.entry);
    }
    return std::move(out_);
}

// Appends the object, then its children depth first, so a parent comes before its children: Canvas
// holding A (which holds B) and C gives Canvas 0, A 1, B 2, C 3. A malformed optional value is
// reported and the definition keeps its default for it.
void Parser::readObject(const json& entry, int parent, const std::string& parentPath) {
    const std::string where = parentPath.empty() ? "(object)" : parentPath + "/(object)";
    if (!entry.is_object()) {
        error(where, "", "", "expected an object, found " + describeJson(entry));
        return;
    }
    // An object without a name cannot be written in a path, so it is dropped together with its
    // whole subtree.
    if (!entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
        error(where, "", "name", "expected a non-empty name");
        return;
    }
    ObjectDef def;
    def.name = entry["name"].get<std::string>();
    def.parent = parent;
    // Built from excerpts and meant for messages; def.name keeps the full name, which is what
    // references are matched against.
    const std::string path =
        parentPath.empty() ? excerpt(def.name) : parentPath + "/" + excerpt(def.name);
    for (const auto& [key, value] : entry.items()) {
        // kFieldOrigin holds notes on which keys came from a prefab. siteOf reads them; they are
        // not content, so they must not count as an unknown key.
        if (key != kFieldOrigin &&
            std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
            fieldError(
                path, entry, "", key, excerpt(key),
                "unknown key (an object has name, tag, active, position, rotation, scale, id, "
                "components, children, prefab, part, set, grid)");
    }
    auto number = [&](const char* key, float& outValue) {
        if (!entry.contains(key)) return;
        if (isFloat(entry[key]))
            outValue = entry[key].get<float>();
        else
            fieldError(path, entry, "", key, key,
                       "expected a number, found " + describeJson(entry[key]));
    };
    if (entry.contains("tag")) {
        if (entry["tag"].is_string())
            def.tag = entry["tag"].get<std::string>();
        else
            fieldError(path, entry, "", "tag", "tag",
                       "expected a string, found " + describeJson(entry["tag"]));
    }
    if (entry.contains("active")) {
        if (entry["active"].is_boolean())
            def.active = entry["active"].get<bool>();
        else
            fieldError(path, entry, "", "active", "active",
                       "expected true or false, found " + describeJson(entry["active"]));
    }
    if (entry.contains("position")) {
        if (auto p = parseVec3(entry["position"]))
            def.position = *p;
        else
            fieldError(path, entry, "", "position", "position",
                       "expected [x, y] or [x, y, z], found " + describeJson(entry["position"]));
    }
    number("rotation", def.rotation);
    // A single number scales all three axes: 0.01 gives (0.01, 0.01, 0.01). With two numbers z is
    // set to 1 here, whatever parseVec3 left in it: [2, 3] gives (2, 3, 1).
    if (entry.contains("scale")) {
        const json& s = entry["scale"];
        if (isFloat(s))
            def.scale = {s.get<float>(), s.get<float>(), s.get<float>()};
        else if (auto v = parseVec3(s))
            def.scale = {v->x, v->y, s.size() == 3 ? v->z : 1.0f};
        else
            fieldError(path, entry, "", "scale", "scale",
                       "expected a number or [x, y, z], found " + describeJson(s));
    }
    // The slot def takes when it is pushed below. Nothing may be appended to objects before that
    // push, or the id, the parent's child list and the pending components would refer to another
    // object.
    const int index = static_cast<int>(out_.scene.objects.size());
    // emplace keeps the first holder of an id, so after a duplicate "#id" still means the earlier
    // object. The later one is reported but added all the same.
    if (entry.contains("id")) {
        if (!entry["id"].is_string())
            fieldError(path, entry, "", "id", "id",
                       "expected a string, found " + describeJson(entry["id"]));
        else if (!ids_.emplace(entry["id"].get<std::string>(), index).second)
            error(path, "", "id",
                  "the id \"" + excerpt(entry["id"].get<std::string>()) + "\" is taken");
    }
    out_.scene.objects.push_back(std::move(def));
    if (parent >= 0)
        out_.scene.objects[static_cast<std::size_t>(parent)].children.push_back(index);
    else
        roots_.push_back(index);
    if (entry.contains("components")) pending_.push_back({index, &entry["components"]});
    if (entry.contains("children")) {
        const json& children = entry["children"];
        if (!children.is_array()) {
            error(path, "", "children", "expected a list of objects");
            return;
        }
        for (const json& child : children) readObject(child, index, path);
    }
}

// Settles types and leaves the fields for later. A rejected entry takes no slot: with an unknown
// type between two known ones, the known ones become components 0 and 1.
void Parser::readComponents(int object, const json& list) {
    const std::string path = pathOf(object);
    if (!list.is_array()) {
        error(path, "", "components", "expected a list of components");
        return;
    }
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            error(path, "", "components", "expected {\"type\": ...}, found " + describeJson(entry));
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        const TypeInfo* info = types_.find(type);
        if (!info) {
            error(path, excerpt(type), "",
                  "unknown component type (known: " + joinNames(types_.names()) + ")");
            continue;
        }
        auto& components = out_.scene.objects[static_cast<std::size_t>(object)].components;
        // size() is the slot the new component is about to take, so this must come before the
        // push_back below.
        fields_.push_back({object, static_cast<int>(components.size()), &entry});
        ComponentDef def;
        def.type = info;
        components.push_back(std::move(def));
    }
}

// Goes over the component twice: first over the keys written, to read "enabled" and catch unknown
// names, then over the type's declared fields, so def.fields follows the type's description and
// not the JSON. A value that fails to parse or fails its check is reported and left out.
void Parser::readFields(int object, ComponentDef& def, const json& entry) {
    const std::string path = pathOf(object);
    const TypeInfo& type = *def.type;
    // The is_object test is needed because run reports a type's malformed defaults but leaves them
    // in place.
    const json* typeDefaults =
        defaults_ && defaults_->contains(type.name) && (*defaults_)[type.name].is_object()
            ? &(*defaults_)[type.name]
            : nullptr;
    for (const auto& [key, value] : entry.items()) {
        if (key == "type" || key == kFieldOrigin) continue;
        if (key == "enabled") {
            if (value.is_boolean())
                def.enabled = value.get<bool>();
            else
                fieldError(path, entry, type.name, key, key,
                           "expected true or false, found " + describeJson(value));
            continue;
        }
        if (!type.field(key)) {
            std::vector<std::string> names;
            for (const auto& f : type.fields) names.push_back(f.name);
            fieldError(
                path, entry, type.name, key, excerpt(key),
                "unknown field (fields: " + (names.empty() ? "none" : joinNames(names)) + ")");
        }
    }
    for (const FieldInfo& field : type.fields) {
        // The component's own value wins, even an explicit null, over the scene's default for its
        // type. With the default {"Character": {"Parent": "Canvas/Free"}}, a Character that has no
        // Parent key gets that path.
        const json* value = entry.contains(field.name) ? &entry[field.name]
                            : typeDefaults && typeDefaults->contains(field.name)
                                ? &(*typeDefaults)[field.name]
                                : nullptr;
        // A field given nowhere is not stored. For a reference that earns a warning, whereas an
        // empty path counts as deliberate and passes resolve without one. A missing call list is
        // not warned about.
        if (!value) {
            if (isReference(field.kind) && field.kind != FieldKind::CallList)
                warn(path, type.name, field.name, "not bound");
            continue;
        }
        std::string problem;
        auto parsed = parseField(field, *value, problem);
        if (!parsed) {
            fieldError(path, entry, type.name, field.name, field.name, problem);
            continue;
        }
        // Plain values arrive in `value` and are finished here, after the field's own check if it
        // has one. References and calls arrive as paths and are resolved below.
        if (parsed->value) {
            if (field.check) {
                if (std::string fault = field.check(*parsed->value, contentRoot_); !fault.empty()) {
                    fieldError(path, entry, type.name, field.name, field.name, fault);
                    continue;
                }
            }
            def.fields.push_back({&field, *parsed->value});
            continue;
        }
        if (field.kind == FieldKind::CallList) {
            def.fields.push_back({&field, readCalls(object, entry, type, field, *parsed)});
            continue;
        }
        std::vector<RefDef> refs;
        for (std::size_t i = 0; i < parsed->paths.size(); ++i) {
            RefDef ref;
            const bool list =
                field.kind == FieldKind::ObjectList || field.kind == FieldKind::ComponentList;
            const std::string name = list ? field.name + "[" + std::to_string(i) + "]" : field.name;
            // The message names the item, such as targets[1], but the prefab site is looked up by
            // the bare field name, the key under which it was written. A reference that fails is
            // still added, so later items keep their index.
            if (!resolve(object, parsed->paths[i], field, ref, problem))
                fieldError(pathOf(object), entry, type.name, field.name, name, problem);
            refs.push_back(ref);
        }
        // front() needs parseField to have given at least one path for these two kinds.
        if (field.kind == FieldKind::Object || field.kind == FieldKind::Component)
            def.fields.push_back({&field, refs.front()});
        else
            def.fields.push_back({&field, refs});
    }
}

// Resolves each call's target and checks its operation against the types of the components found
// there. That needs readComponents to have run for the whole scene, since the target may come
// later in the file.
std::vector<CallDef> Parser::readCalls(int object, const json& entry, const TypeInfo& type,
                                       const FieldInfo& field, const ParsedField& parsed) {
    std::vector<CallDef> calls;
    for (std::size_t i = 0; i < parsed.paths.size(); ++i) {
        const std::string name = field.name + "[" + std::to_string(i) + "]";
        // paths and operations run in parallel: entry i of one belongs to entry i of the other.
        CallDef call{.target = {}, .operation = parsed.operations[i]};
        std::string problem;
        if (!resolve(object, parsed.paths[i], field, call.target, problem)) {
            fieldError(pathOf(object), entry, type.name, field.name, name, problem);
            continue;
        }
        // An operation that no script of the target has is a content error, found now.
        bool known = false;
        std::vector<std::string> offered;
        // An operation of whichever component on the target will do; the names are gathered for
        // the message too.
        for (const ComponentDef& c :
             out_.scene.objects[static_cast<std::size_t>(call.target.object)].components)
            for (const OperationInfo& op : c.type->operations) {
                known = known || op.name == call.operation;
                offered.push_back(op.name);
            }
        // Reported, yet the call is still added below, unlike one whose target was not found.
        if (!known)
            fieldError(pathOf(object), entry, type.name, field.name, name,
                       "no script on \"" + excerpt(parsed.paths[i]) + "\" has the operation \"" +
                           excerpt(call.operation) + "\" (it has: " +
                           (offered.empty() ? std::string("none") : joinNames(offered)) + ")");
        calls.push_back(std::move(call));
    }
    return calls;
}

// Finds where in a prefab's file the value under `key` was written. The entry's notes map a key to
// an index into the expander's sites. Without a usable note the result is null, and fieldError
// then blames the scene file.
const PrefabSite* Parser::siteOf(const json& entry, const std::string& key) const {
    const auto notes = entry.find(kFieldOrigin);
    if (notes == entry.end() || !notes->is_object()) return nullptr;
    const auto note = notes->find(key);
    if (note == notes->end() || !note->is_number_unsigned()) return nullptr;
    const auto& sites = prefabs_.sites();
    const auto index = note->get<std::size_t>();
    return index < sites.size() ? &sites[index] : nullptr;
}

void Parser::fieldError(const std::string& path, const json& entry, const std::string& component,
                        const std::string& key, const std::string& field,
                        const std::string& message) {
    const PrefabSite* site = siteOf(entry, key);
    if (!site) {
        error(path, component, field, message);
        return;
    }
    // The object's path is left out of this text on purpose: three instances of a prefab with one
    // bad field make the same text, so a single error is filed, under the first instance's path.
    std::string fault =
        site->file + '\n' + site->pointer.dump() + '\n' + component + '\n' + field + '\n' + message;
    if (!prefabFaults_.insert(std::move(fault)).second) return;
    // Each line is found by reading the file again: a few dozen are plenty to start on.
    int line = 0;
    // The first 32 distinct prefab faults get a line; from the 33rd on it stays 0 and the file is
    // not read.
    if (++lineLookups_ <= 32) {
        json pointer = site->pointer;
        // When the site is not exact its pointer stops at what holds the value, so the key is
        // added as the last step.
        if (!site->exact) pointer.push_back(key);
        line = lineOfValue(site->file, pointer);
    }
    out_.report.errors.push_back({site->file, path, component, field, message, line});
}

// Climbs the parent indexes to the root, whose parent is -1, then joins the names in reverse,
// giving "Canvas/Free" for Free under Canvas.
std::string Parser::pathOf(int object) const {
    std::vector<int> chain;
    for (int at = object; at >= 0; at = out_.scene.objects[static_cast<std::size_t>(at)].parent)
        chain.push_back(at);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        out += (out.empty() ? "" : "/") +
               excerpt(out_.scene.objects[static_cast<std::size_t>(*it)].name);
    return out;
}

// Walks `path` one name at a time from an object and returns the index reached, or -1.
// "../Sibling" goes to the parent and then to its child Sibling. Going above a root gives -1 and
// ends the walk; an empty path gives `from` itself.
int Parser::descend(int from, std::string_view path) const {
    int at = from;
    while (!path.empty() && at >= 0) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name == ".") continue;
        const ObjectDef& o = out_.scene.objects[static_cast<std::size_t>(at)];
        if (name == "..") {
            at = o.parent;
            continue;
        }
        // Among children of the same name the first is taken, with no return to the others if the
        // rest of the path fails below it.
        int next = -1;
        for (int c : o.children)
            if (out_.scene.objects[static_cast<std::size_t>(c)].name == name) {
                next = c;
                break;
            }
        at = next;
    }
    return at;
}

// Finds the object a path names and, for component references, checks that it has the wanted type.
// Returns false with `problem` set on failure; an empty path succeeds and leaves `out` untouched.
bool Parser::resolve(int self, const std::string& path, const FieldInfo& field, RefDef& out,
                     std::string& problem) const {
    if (path.empty()) return true;  // null: deliberately unbound
    int target = -1;
    if (path[0] == '#') {
        auto it = ids_.find(path.substr(1));
        target = it == ids_.end() ? -1 : it->second;
    } else if (path == "." || path.rfind("./", 0) == 0 || path.rfind("..", 0) == 0) {
        target = descend(self, path);
    } else {
        const auto slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        // Roots may share a name. If the rest of the path fails under one of them, the next is
        // tried, so "Canvas/Free" finds the first Canvas that has a Free.
        for (int r : roots_) {
            if (out_.scene.objects[static_cast<std::size_t>(r)].name != rootName) continue;
            target = slash == std::string::npos
                         ? r
                         : descend(r, std::string_view(path).substr(slash + 1));
            if (target >= 0) break;
        }
    }
    if (target < 0) {
        problem = "no object at \"" + excerpt(path) + "\"";
        return false;
    }
    out.object = target;
    // These kinds carry no target type, so they must return before field.target() is called.
    if (field.kind == FieldKind::Object || field.kind == FieldKind::ObjectList ||
        field.kind == FieldKind::CallList)
        return true;
    const TypeInfo& wanted = field.target();
    const auto& components = out_.scene.objects[static_cast<std::size_t>(target)].components;
    // Types are compared by address, so a component of a type derived from the wanted one does not
    // count.
    for (const ComponentDef& c : components)
        if (c.type == &wanted) {
            out.component = 0;
            return true;
        }
    std::vector<std::string> found;
    for (const ComponentDef& c : components) found.push_back(c.type->name);
    problem = "expected an object with " + wanted.name + " at \"" + excerpt(path) +
              "\", found one with " +
              (found.empty() ? std::string("no components") : joinNames(found));
    return false;
}

}  // namespace

// Each call uses a fresh Parser, so ids, roots and the record of reported prefab faults do not
// carry over between scenes.
ParsedScene parseScene(const std::string& name, const std::string& file, const json& root,
                       PrefabExpander& prefabs, const TypeRegistry& types,
                       const std::string& contentRoot) {
    return Parser(file, prefabs, types, contentRoot).run(name, root);
}

}  // namespace engine
