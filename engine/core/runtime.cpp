#include "engine/core/runtime.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/json_text.h"
#include "engine/core/type_info.h"

namespace engine {

Runtime::Runtime() = default;

Runtime::~Runtime() {
    if (scene_) destroyRoots(*scene_);
    destroyRoots(kept_);
    registry_.sweep();
    // Components and systems that outlive the runtime find none, not a dead one.
    for (const auto& held : outlived_)
        if (auto c = held.lock()) c->runtime_ = nullptr;
    for (System* s : systems_) s->runtime_ = nullptr;
}

void Runtime::outlived(const std::shared_ptr<Component>& component) {
    std::erase_if(outlived_, [](const std::weak_ptr<Component>& c) { return c.expired(); });
    outlived_.push_back(component);
}

void Runtime::addSystem(System& system) {
    if (system.runtime_) system.runtime_->removeSystem(system);
    system.runtime_ = this;
    systems_.push_back(&system);
    systemByType_.clear();
}

void Runtime::removeSystem(System& system) {
    if (system.runtime_ == this) system.runtime_ = nullptr;
    std::erase(systems_, &system);
    systemByType_.clear();
}

System::~System() {
    if (runtime_) runtime_->removeSystem(*this);
}

bool Runtime::systemsBusy() const {
    return std::any_of(systems_.begin(), systems_.end(), [](System* s) { return s->busy(); });
}

void Runtime::frame(double dt) {
    time_.delta = dt;
    time_.now += dt;
    ++time_.frame;
    runStarts();
    for (System* s : systems_) s->physicsStep(dt);
    for (System* s : systems_) s->input();
    runFrameHandlers();
    runTimers();
    runRoutines();
    for (System* s : systems_) s->advance(dt);
    for (System* s : systems_) s->draw();
    applyPendingLoad();
    registry_.sweep();
    // A scene left behind is freed once no object names it: its destroyed objects went in
    // the sweep, and only roots made by its destroy handlers can still be in it.
    std::erase_if(unloaded_, [](const std::unique_ptr<Scene>& s) { return s->roots().empty(); });
}

void Runtime::queueStart(Script& script) {
    pendingStarts_.emplace_back(script.ownerId(), &script);
}

void Runtime::runStarts() {
    // Scripts that wake during these starts begin on the next frame.
    scratch_.swap(pendingStarts_);
    for (auto [owner, script] : scratch_) {
        if (!registry_.find(owner) || script->started_ || !script->isActiveAndEnabled()) continue;
        script->started_ = true;
        structureChanged();
        guard(*script, "start", [s = script] { s->start(); });
    }
    scratch_.clear();
}

void Runtime::runFrameHandlers() {
    // The list of scripts with a frame handler, in hierarchy order, is rebuilt only when
    // the hierarchy, an activity or a script's enabled flag changed. Objects made during
    // the frame start, and so join, next time.
    if (frameListVersion_ != structureVersion_) {
        frameListVersion_ = structureVersion_;
        frameList_.clear();
        forEachObject([this](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components())
                if (c->type().hasFrame)
                    if (auto* s = static_cast<Script*>(c.get()); s->started_)
                        frameList_.emplace_back(o.id(), s);
        });
    }
    // Only this function rebuilds the list, so handlers cannot change it under the walk.
    for (auto [owner, script] : frameList_) {
        if (!registry_.find(owner) || !script->isActiveAndEnabled()) continue;
        guard(*script, "frame", [s = script] { s->frame(); });
    }
}

void Runtime::runTimers() {
    timers_.runDue(time_.now, [this](const TimerQueue::Entry& e) {
        if (!registry_.find(e.owner)) return;
        guard(*e.script, e.op->name, [&] { e.op->call(*e.script); });
    });
}

void Runtime::runRoutines() {
    routines_.runDue(time_.now, [this](RoutineScheduler::Running& r) {
        if (!registry_.find(r.owner)) {
            r.stopped = true;
            return;
        }
        Routine::Handle handle = r.handle;
        Script* script = r.script;
        const std::string* name = r.name;
        handle.resume();
        if (auto error = handle.promise().error) {
            handle.promise().error = nullptr;
            guard(*script, *name, [&] { std::rethrow_exception(error); });
        }
    });
}

void Runtime::logCaught(const Component& component, std::string_view handler,
                        const std::exception& error, bool missing) const {
    const GameObject* object = registry_.find(component.ownerId());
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

// --- scenes ---------------------------------------------------------------------------

bool Runtime::loadNow(std::string_view name) {
    if (!source_) {
        logError("cannot load scene '" + excerpt(name) + "': no scene source");
        return false;
    }
    std::string error;
    std::shared_ptr<const PreparedScene> prepared = source_->prepare(name, error);
    if (!prepared) {
        logError("cannot load scene '" + excerpt(name) + "': " + error);
        return false;
    }
    if (scene_) {
        destroyRoots(*scene_);
        unloaded_.push_back(std::move(scene_));
    }
    scene_ = std::make_unique<Scene>(std::string(name));
    prepared->build(*this, *scene_);
    for (System* s : systems_) s->sceneLoaded();
    logInfo("scene loaded: " + std::string(name));
    return true;
}

void Runtime::applyPendingLoad() {
    if (pendingLoad_.empty()) return;
    const std::string name = std::exchange(pendingLoad_, {});
    loadNow(name);
}

void Runtime::keepAcrossLoads(GameObject& object) {
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    GameObject& top = root->gameObject();
    if (top.scene() == &kept_) return;
    structureChanged();
    root->detach();
    top.setScene(&kept_);
    kept_.addRoot(&top);
}

// --- objects --------------------------------------------------------------------------

GameObject& Runtime::newObject(std::string name, Scene& scene, Transform* parent) {
    structureChanged();
    GameObject& object = registry_.create(std::move(name), &scene);
    if (parent) {
        object.transform().parent_ = parent;
        parent->children_.push_back(&object.transform());
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        scene.addRoot(&object);
    }
    return object;
}

namespace {
// Rebinding each reference field through its description gives it its field's name,
// so a missing reference says which field it was, however the field was set.
void labelReferences(Component& c) {
    for (const FieldInfo& f : c.type().fields)
        if (isReference(f.kind)) f.set(c, f.get(c));
}
}  // namespace

void Runtime::wakeComponent(Component& c) {
    if (c.awake_) return;
    labelReferences(c);
    c.awake_ = true;
    guard(c, "awake", [&c] { c.onAwake(); });
    c.refreshLive();
}

void Runtime::wake(std::span<GameObject* const> inFileOrder) {
    // Awake for every component first, in file order, then enable for the active ones.
    for (GameObject* o : inFileOrder) {
        o->awake_ = true;
        for (auto& c : o->components_) labelReferences(*c);
        for (auto& c : o->components_) {
            c->awake_ = true;
            guard(*c, "awake", [&c] { c->onAwake(); });
        }
    }
    for (GameObject* o : inFileOrder)
        for (auto& c : o->components_) c->refreshLive();
}

GameObject& Runtime::createObject(std::string name, Transform* parent) {
    Scene& scene = parent ? *parent->gameObject().scene() : *scene_;
    GameObject& object = newObject(std::move(name), scene, parent);
    object.awake_ = true;
    return object;
}

GameObject& Runtime::instantiate(const GameObject& original, Transform* parent) {
    Scene& scene =
        parent ? *parent->gameObject().scene() : (original.scene() ? *original.scene() : *scene_);
    std::unordered_map<ObjectId, ObjectId> copies;
    std::vector<GameObject*> made;
    auto copyTree = [&](auto& self, const GameObject& from, Transform* under) -> GameObject& {
        GameObject& to = newObject(from.name(), scene, under);
        to.tag_ = from.tag_;
        to.activeSelf_ = from.activeSelf_;
        to.activeInHierarchy_ =
            from.activeSelf_ && (!under || under->gameObject().activeInHierarchy());
        to.transform_.localPosition_ = from.transform_.localPosition_;
        to.transform_.localRotation_ = from.transform_.localRotation_;
        to.transform_.localScale_ = from.transform_.localScale_;
        for (const auto& c : from.components_) {
            auto copy = c->type().clone(*c);
            copy->owner_ = to.id_;
            copy->runtime_ = this;
            to.components_.push_back(std::move(copy));
        }
        copies[from.id_] = to.id_;
        made.push_back(&to);
        for (const Transform* child : from.transform_.children())
            self(self, child->gameObject(), &to.transform_);
        return to;
    };
    GameObject& top = copyTree(copyTree, original, parent);
    if (!parent) {
        top.transform_.localPosition_ = original.transform_.position();
        top.transform_.localRotation_ = original.transform_.rotation();
        top.transform_.localScale_ = original.transform_.lossyScale();
    }
    // References into the copied tree follow the copy; the rest stay as they were.
    auto remap = [&](ObjectLink& link) {
        if (auto it = copies.find(link.object); it != copies.end()) link.object = it->second;
    };
    for (GameObject* o : made)
        for (auto& c : o->components_)
            for (const FieldInfo& f : c->type().fields) {
                if (!isReference(f.kind)) continue;
                FieldValue v = f.get(*c);
                if (auto* one = std::get_if<ObjectLink>(&v)) remap(*one);
                if (auto* many = std::get_if<std::vector<ObjectLink>>(&v))
                    for (auto& l : *many) remap(l);
                if (auto* calls = std::get_if<std::vector<Call>>(&v))
                    for (auto& call : *calls) remap(call.target);
                f.set(*c, v);
            }
    wake(made);
    return top;
}

void Runtime::destroy(GameObject& object) {
    if (object.destroyed_) return;
    structureChanged();
    object.transform_.detach();
    destroyTree(object);
}

void Runtime::destroyRoots(Scene& scene) {
    structureChanged();
    // Each root comes off the front in constant time; what its handlers find meanwhile is
    // what they found when roots were destroyed one by one: the roots not reached yet.
    // Roots made by those handlers stay, as they did then.
    for (std::size_t left = scene.roots().size(); left > 0; --left) {
        GameObject* root = scene.takeFirstRoot();
        if (!root) break;
        destroyTree(*root);
    }
    scene.forgetTakenRoots();
}

void Runtime::destroyTree(GameObject& object) {
    object.destroyed_ = true;
    for (auto& c : object.components_) {
        if (c->live_) {
            c->live_ = false;
            guard(*c, "disable", [&c] { c->onDisable(); });
        }
        c->destroyed_ = true;
        if (c->awake_) guard(*c, "destroy", [&c] { c->onDestroy(); });
        if (auto* s = dynamic_cast<Script*>(c.get())) {
            timers_.cancel(*s, nullptr);
            routines_.stop(*s, nullptr);
        }
    }
    for (Transform* child : object.transform_.children()) destroyTree(child->gameObject());
    registry_.retire(object);
}

GameObject* Runtime::findObject(std::string_view path, bool includeInactive) const {
    auto visible = [&](const GameObject& o) { return includeInactive || o.activeInHierarchy(); };
    GameObject* found = nullptr;
    if (path.find('/') == std::string_view::npos) {
        forEachObject([&](GameObject& o) {
            if (!found && o.name() == path && visible(o)) found = &o;
        });
        return found;
    }
    if (path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto search = [&](const Scene& scene) {
        for (GameObject* root : scene.roots()) {
            if (found || root->name() != rootName) continue;
            Transform* t = root->transform().find(rest);
            if (t && visible(t->gameObject())) found = &t->gameObject();
        }
    };
    if (scene_) search(*scene_);
    if (!found) search(kept_);
    return found;
}

std::vector<GameObject*> Runtime::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
    });
    return out;
}

void Runtime::run(const Call& call) {
    GameObject* target = registry_.find(call.target.object);
    if (!target) throw MissingReference("the object of '" + call.operation + "' is destroyed");
    for (const auto& c : target->components())
        if (const OperationInfo* op = c->type().operation(call.operation)) {
            op->call(*c);
            return;
        }
    throw MissingReference("no script on '" + target->name() + "' has '" + call.operation + "'");
}

void Runtime::sendMessage(GameObject& object, std::string_view operation) {
    // A copy: an operation may add components to the object.
    const auto components = object.components();
    for (const auto& c : components)
        if (const OperationInfo* op = c->type().operation(operation)) op->call(*c);
}

void Runtime::appPause(bool paused) {
    std::vector<std::pair<ObjectId, Script*>> scripts;
    forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (auto* s = dynamic_cast<Script*>(c.get())) scripts.emplace_back(o.id(), s);
    });
    for (auto [owner, script] : scripts) {
        if (!registry_.find(owner)) continue;
        guard(*script, paused ? "pause" : "resume", [s = script, paused] { s->appPause(paused); });
    }
}

}  // namespace engine
