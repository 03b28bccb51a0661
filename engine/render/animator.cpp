/*
 * Plays one controller's states by moving a clock and writing what the tracks give at that time.
 * Each advance() binds the controller, begins the default state if none was chosen, lets the flags
 * pick a transition, then moves the time, writes the pose and fires the events passed, in that
 * order. The methods share play_, whose state, flag and target indices belong to the bound
 * controller, so bind() comes before their use. Events run scripts that may start another state,
 * which shows as a changed generation.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/render/animation_library.h"
#include "engine/render/animation_system.h"
#include "engine/render/drawable.h"

namespace engine {

namespace {
// A long stall fires a looping state's events at most this many times over.
constexpr int kMaxLoopsPerStep = 8;
}  // namespace

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .check([](const FieldValue& v, const std::string& contentRoot) {
            return checkControllerName(std::get<std::string>(v), contentRoot);
        });
}

std::string Animator::owner() const {
    return "Animator on '" + gameObject().path() + "'";
}

// Binds on first use, and again when a script names another controller.
const AnimationController* Animator::bind() {
    if (!attached()) return nullptr;
    if (play_.bound && play_.boundName == controller) return play_.controller.get();
    // The runtime's animation system holds the library; without one nothing plays yet.
    const Runtime* rt = runtimeIfAttached();
    AnimationSystem* system = rt ? rt->system<AnimationSystem>() : nullptr;
    if (!system) return nullptr;
    // Marked before the load, so a name that fails is logged once and later calls return null from
    // the check above.
    play_.bound = true;
    play_.boundName = controller;
    play_.controller.reset();
    play_.targets.clear();
    // The old index means nothing in another controller. With begun cleared, begin() picks the new
    // default state.
    play_.state = -1;
    play_.begun = false;
    if (controller.empty()) return nullptr;
    std::string error;
    play_.controller = system->controllers().find(controller, error);
    if (!play_.controller) {
        logError(owner() + ": animation controller '" + controller + "': " + error);
        return nullptr;
    }
    // Flags set before the controller was known keep their values.
    std::vector<std::pair<std::string, bool>> flags;
    // Conditions index play_.flags directly, so the controller's flags must come first and in its
    // order. With flags a, b in the controller and b, z set to true earlier, the list becomes a
    // false, b true, z true.
    for (const std::string& name : play_.controller->flags) flags.emplace_back(name, getBool(name));
    for (const auto& flag : play_.flags)
        if (play_.controller->findFlag(flag.first) < 0) flags.push_back(flag);
    play_.flags = std::move(flags);
    resolveTargets();
    return play_.controller.get();
}

void Animator::resolveTargets() {
    const auto& paths = play_.controller->targets;
    // Empty only just after bind() cleared it, so a missing child is logged once per binding and
    // not again at each start().
    const bool first = play_.targets.empty();
    play_.targets.resize(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Target& target = play_.targets[i];
        // A target that still resolves is kept without a new path search; the others are looked up
        // again.
        if (resolveObject(runtimeIfAttached(), target.object)) continue;
        Transform* t = i == 0 ? &transform() : transform().find(paths[i]);
        if (!t) {
            if (first)
                logDebug(owner() + ": controller '" + controller + "' animates '" + paths[i] +
                         "', which is not a child");
            continue;
        }
        target.object = t->gameObject().id();
        target.drawable = t->gameObject().findComponent<Drawable>();
    }
}

void Animator::play(std::string_view state) {
    const AnimationController* c = bind();
    const int index = c ? c->findState(state) : -1;
    if (index < 0) {
        logDebug((attached() ? owner() : std::string("Animator")) + ": no state '" +
                 std::string(state) + "' to play in controller '" + controller + "'");
        return;
    }
    // Asking for the current state restarts it only if it has finished.
    if (index != play_.state || play_.finished) start(index);
}

// Makes a state current at time 0 and shows its first pose at once if the animator is active.
// Events at 0 wait for the next advance(), which fresh tells to include them. The new generation
// stops a fireEvents() that is still running for the previous start.
void Animator::start(int state) {
    play_.state = state;
    play_.time = 0;
    play_.finished = false;
    play_.fresh = true;
    play_.begun = true;
    ++play_.generation;
    resolveTargets();  // children made since the last start
    if (isActiveAndEnabled()) applyPose();
}

void Animator::setBool(std::string_view flag, bool value) {
    auto it = std::find_if(play_.flags.begin(), play_.flags.end(),
                           [&](const auto& f) { return f.first == flag; });
    if (it == play_.flags.end()) {
        play_.flags.emplace_back(std::string(flag), value);
    } else {
        if (it->second == value) return;
        it->second = value;
    }
    // The value is stored before bind(), which carries it over when it rebuilds the list for a
    // newly named controller.
    if (isActiveAndEnabled() && bind()) evaluateTransitions();
}

bool Animator::getBool(std::string_view flag) const {
    for (const auto& [name, value] : play_.flags)
        if (name == flag) return value;
    return false;
}

// Takes at most one transition, the first in list order that holds; an empty condition list holds.
// If that one leads to the current state the search ends there, so later transitions are not tried
// and the state is not restarted. Needs a bound controller.
bool Animator::evaluateTransitions() {
    const AnimationController& c = *play_.controller;
    for (const Transition& t : c.transitions) {
        if (t.from >= 0 && t.from != play_.state) continue;
        const bool holds = std::all_of(t.when.begin(), t.when.end(), [&](const auto& cond) {
            return play_.flags[cond.flag].second == cond.value;
        });
        if (!holds) continue;
        if (t.to == play_.state) return false;
        start(t.to);
        return true;
    }
    return false;
}

bool Animator::isPlaying() const {
    return play_.state >= 0 && !play_.finished;
}

std::string Animator::currentState() const {
    return play_.state >= 0 ? play_.controller->states[play_.state].name : std::string();
}

bool Animator::moving() const {
    return isPlaying();
}

void Animator::onEnable() {
    Animated::onEnable();
    if (bind()) begin();
}

void Animator::begin() {
    // Already set if play() chose a state earlier, so the default does not replace it, nor does
    // enabling the animator again.
    if (play_.begun) return;
    play_.begun = true;
    if (play_.controller->defaultState >= 0) start(play_.controller->defaultState);
}

void Animator::applyPose() const {
    for (const Track& track : play_.controller->states[play_.state].tracks) {
        const Target& target = play_.targets[track.target];
        GameObject* o = resolveObject(runtimeIfAttached(), target.object);
        if (!o) continue;
        const KeyValue v = track.sample(play_.time);
        Transform& t = o->transform();
        switch (track.property) {
            case TrackProperty::Position:
                t.setLocalPosition({v[0], v[1], track.planar ? t.localPosition().z : v[2]});
                break;
            case TrackProperty::Rotation:
                t.setLocalRotation(v[0]);
                break;
            case TrackProperty::Scale:
                t.setLocalScale({v[0], v[1], v[2]});
                break;
            case TrackProperty::Color:
                if (target.drawable) target.drawable->setColor({v[0], v[1], v[2], v[3]});
                break;
            case TrackProperty::Active:
                // A track can turn off the animator's own object; fireEvents() then finds it
                // inactive and fires nothing.
                o->setActive(v[0] > 0.5f);
                break;
        }
    }
}

// Events in (from, to], and at `from` too when asked. Stops once an event replaces the
// state or turns the animator off; returns whether it ran to the end.
bool Animator::fireEvents(float from, float to, bool withFrom) {
    const unsigned generation = play_.generation;
    Runtime& rt = runtime();
    for (const AnimationEvent& e : play_.controller->states[play_.state].events) {
        if (e.time < from || (e.time == from && !withFrom)) continue;
        if (e.time > to) break;
        // Checked before each call because the previous event may have started a state or disabled
        // the animator; the final return covers the last event.
        if (play_.generation != generation || !isActiveAndEnabled()) return false;
        rt.guard(*this, e.call, [&] { rt.sendMessage(gameObject(), e.call); });
    }
    return play_.generation == generation && isActiveAndEnabled();
}

void Animator::advance(float dt) {
    if (!bind()) return;
    begin();
    // Before the clock moves, so a state entered here gets the whole of dt from time 0.
    evaluateTransitions();
    if (!isPlaying()) return;
    const AnimationState& s = play_.controller->states[play_.state];
    const float from = play_.time, to = from + dt;
    const bool withFrom = std::exchange(play_.fresh, false);
    if (!s.loop) {
        // With length 1, from 0.9 and dt 0.25, the time is held at 1 and the events in (0.9, 1]
        // fire. Setting finished before them lets an event restart this same state through play().
        play_.finished = to >= s.length;
        play_.time = std::min(to, s.length);
        applyPose();
        fireEvents(from, play_.time, withFrom);
        return;
    }
    // With length 1, from 0.9 and dt 2.5, to is 3.4: loops is 3 and the time becomes 0.4. Events
    // fire for (0.9, 1], twice for a whole loop, then for 0 to 0.4.
    const int loops = static_cast<int>(std::floor(to / s.length));
    play_.time = loops > 0 ? std::fmod(to, s.length) : to;
    applyPose();
    if (loops == 0) {
        fireEvents(from, play_.time, withFrom);
        return;
    }
    // The end of this loop, any whole loops a long step spans, then the start of the next.
    if (!fireEvents(from, s.length, withFrom)) return;
    for (int i = 1; i < std::min(loops, kMaxLoopsPerStep); ++i)
        if (!fireEvents(0, s.length, true)) return;
    // Reached only if no event started a state, so play_.time is still the value set above.
    fireEvents(0, play_.time, true);
}

}  // namespace engine
