#include "engine/core/frame_loop.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/type_info.h"

namespace engine {

void FrameLoop::addSystem(System& system) {
    if (system.runtime_) system.runtime_->removeSystem(system);
    system.runtime_ = &runtime_;
    systems_.push_back(&system);
    systemByType_.clear();
}

void FrameLoop::removeSystem(System& system) {
    if (system.runtime_ == &runtime_) system.runtime_ = nullptr;
    std::erase(systems_, &system);
    systemByType_.clear();
}

bool FrameLoop::systemsBusy() const {
    return std::any_of(systems_.begin(), systems_.end(), [](System* s) { return s->busy(); });
}

void FrameLoop::sceneLoaded() {
    for (System* s : systems_) s->sceneLoaded();
}

void FrameLoop::letSystemsGo() {
    for (System* s : systems_) s->runtime_ = nullptr;
}

void FrameLoop::frame(double dt) {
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
    runtime_.scenes_.applyPendingLoad();
    runtime_.registry().sweep();
    // A scene left behind is freed once no object names it: its destroyed objects went in
    // the sweep, and only roots made by its destroy handlers can still be in it.
    runtime_.scenes_.freeLeftScenes();
}

void FrameLoop::queueStart(Script& script) {
    pendingStarts_.emplace_back(script.ownerId(), &script);
}

void FrameLoop::runStarts() {
    // Scripts that wake during these starts begin on the next frame.
    scratch_.swap(pendingStarts_);
    for (auto [owner, script] : scratch_) {
        if (!runtime_.registry().find(owner) || script->started_ || !script->isActiveAndEnabled())
            continue;
        script->started_ = true;
        runtime_.structureChanged();
        runtime_.guard(*script, "start", [s = script] { s->start(); });
    }
    scratch_.clear();
}

void FrameLoop::runFrameHandlers() {
    // The list of scripts with a frame handler, in hierarchy order, is rebuilt only when
    // the hierarchy, an activity or a script's enabled flag changed. Objects made during
    // the frame start, and so join, next time.
    if (frameListVersion_ != structureVersion_) {
        frameListVersion_ = structureVersion_;
        frameList_.clear();
        runtime_.forEachObject([this](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components())
                if (c->type().hasFrame)
                    if (auto* s = static_cast<Script*>(c.get()); s->started_)
                        frameList_.emplace_back(o.id(), s);
        });
    }
    // Only this function rebuilds the list, so handlers cannot change it under the walk.
    for (auto [owner, script] : frameList_) {
        if (!runtime_.registry().find(owner) || !script->isActiveAndEnabled()) continue;
        runtime_.guard(*script, "frame", [s = script] { s->frame(); });
    }
}

void FrameLoop::runTimers() {
    runtime_.timers().runDue(time_.now, [this](const TimerQueue::Entry& e) {
        if (!runtime_.registry().find(e.owner)) return;
        runtime_.guard(*e.script, e.op->name, [&] { e.op->call(*e.script); });
    });
}

void FrameLoop::runRoutines() {
    runtime_.routines().runDue(time_.now, [this](RoutineScheduler::Running& r) {
        if (!runtime_.registry().find(r.owner)) {
            r.stopped = true;
            return;
        }
        Routine::Handle handle = r.handle;
        Script* script = r.script;
        const std::string* name = r.name;
        handle.resume();
        if (auto error = handle.promise().error) {
            handle.promise().error = nullptr;
            runtime_.guard(*script, *name, [&] { std::rethrow_exception(error); });
        }
    });
}

}  // namespace engine
