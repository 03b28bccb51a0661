#pragma once
// A place with fittings for the tests of `Fittings` on the real runtime (testkit::BuiltRoom):
// the event system clicks real buttons, the animation system plays a controller with every
// state a row plays, a silent audio system plays the rows' sound and a real emitter starts
// and stops.
//
// The script sits on the first button of the scene; the others call it. Every target
// starts hidden except `close`, which carries the animator; the ten `items` start hidden;
// of the eighteen dancers the fifth is hidden and every dancer's animator is off.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/render/animation_library.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "game/fittings/fitting_types.h"
#include "game/fittings/fittings.h"
#include "tests/support/built_room.h"

namespace fittingstest {

using namespace engine;
using game::Fittings;

inline constexpr int kItems = 10;
inline constexpr int kDancers = 18;
inline constexpr int kHiddenDancer = 4;
// Stops the sound between presses, so that the next press shows whether it plays.
inline constexpr const char* kHush = "(hush)";

// Every state the rows declare they play on the animator of `close`, as the check reads
// them: a row that played another would find no such state here.
inline std::set<std::string> playedStates() {
    std::set<std::string> states;
    for (const RuleInfo& row : typeInfo<Fittings>().rules)
        if (row.animatorField == "close") states.insert(row.states.begin(), row.states.end());
    return states;
}

// The controller "fittings": every state a row plays, each a second long.
inline nlohmann::json fittingsController() {
    nlohmann::json states = nlohmann::json::object();
    states["idle"] = {{"tracks", {{"scale", {{0, 1}}}}}};
    for (const std::string& state : playedStates())
        states[state] = {{"length", 1}, {"tracks", {{"scale", {{0, 1}, {1, 1}}}}}};
    return {{"default", "idle"}, {"states", states}};
}

struct Layout {
    std::vector<std::string> buttons;
    int count = 0;
    std::string unbound;  // a field left unbound: "close", "items", ...
    int items = kItems;   // the length of `items`
};

class FittingsRoom : public testkit::BuiltRoom {
protected:
    FittingsRoom() {
        game::registerFittingTypes();
        content.write("animations/fittings.json", fittingsController());
    }

    void place(const Layout& setup) {
        ASSERT_TRUE(built.load([this, &setup] {
            build(setup);
            furnish();
        }));
        frames(1);
    }
    // More objects of the place, made with built.object() while it is built.
    virtual void furnish() {}

    Fittings& script() { return button(firstButton_).getComponent<Fittings>(); }
    // Fittings and targets may share names ("close", "open"): each is found by its path.
    GameObject& button(const std::string& name) { return find("Canvas/" + name); }
    GameObject& target(const std::string& field) { return find("Canvas/Targets/" + field); }
    GameObject& item(int i) { return target("item" + std::to_string(i)); }
    GameObject& dancer(int i) { return target("dancer" + std::to_string(i)); }
    Animator& closeAnimator() { return target("close").getComponent<Animator>(); }
    bool sounding() { return find("Canvas/speaker").getComponent<AudioSource>().isPlaying(); }
    bool emitting() { return find("Canvas/sparkles").getComponent<ParticleSystem>().isEmitting(); }

    // The shown targets and items, in field order, then the sound, the emitter, the
    // animator of `close` and the count: "close item0 +sound +music @door1 -animator #1".
    std::string snapshot() {
        std::string out;
        auto add = [&out](const std::string& word) {
            if (!out.empty()) out += ' ';
            out += word;
        };
        for (const char* name : {"close", "open", "open1", "btn1", "btn2", "btn3", "popcorn"})
            if (target(name).activeSelf()) add(name);
        for (int i = 0; i < kItems; ++i)
            if (item(i).activeSelf()) add("item" + std::to_string(i));
        if (sounding()) add("+sound");
        if (emitting()) add("+music");
        const std::string state = closeAnimator().currentState();
        if (state != "idle") add("@" + state);
        if (!closeAnimator().enabled()) add("-animator");
        add("#" + std::to_string(script().count));
        return out;
    }

    // Press and release on the button, through the event system; kHush stops the sound.
    void press(const std::string& name) {
        if (name == kHush) {
            find("Canvas/speaker").getComponent<AudioSource>().stop();
            return;
        }
        click(button(name));
    }
    void press(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) press(name);
    }
    double now() const { return rt.time().now; }

private:
    GameObject& object(const std::string& name, GameObject& parent, Vec3 at, bool shown) {
        GameObject& o = built.object(name, &parent.transform());
        o.transform().setLocalPosition(at);
        o.addComponent<Image>();
        o.setActive(shown);
        return o;
    }

    void build(const Layout& setup) {
        GameObject& canvas = BuiltRoom::canvas();

        // The buttons in a row at the bottom, clear of the targets above.
        std::vector<GameObject*> buttons;
        float x = -560;
        for (const std::string& name : setup.buttons) {
            buttons.push_back(&object(name, canvas, {x, -280, 0}, true));
            x += 80;
        }
        firstButton_ = setup.buttons.front();
        GameObject& self = *buttons.front();
        Fittings& b = self.addComponent<Fittings>();
        for (GameObject* button : buttons)
            button->addComponent<Button>().onClick = {{{self.id(), -1}, "OnBtnClick"}};

        GameObject& targets = built.object("Targets", &canvas.transform());
        targets.transform().setLocalPosition({0, 200, 0});
        auto bind = [&](const char* field, Ref<GameObject>& ref, GameObject& o) {
            if (setup.unbound != field) ref = o;
        };
        GameObject& close = object("close", targets, {}, true);
        close.addComponent<Animator>().controller = "fittings";
        bind("close", b.close, close);
        GameObject& open = object("open", targets, {}, false);
        open.addComponent<Button>();
        bind("open", b.open, open);
        bind("open1", b.open1, object("open1", targets, {}, false));
        bind("btn1", b.btn1, object("btn1", targets, {}, false));
        bind("btn2", b.btn2, object("btn2", targets, {}, false));
        bind("btn3", b.btn3, object("btn3", targets, {}, false));
        bind("popcorn", b.popcorn, object("popcorn", targets, {}, false));
        for (int i = 0; i < kItems; ++i) {
            GameObject& item = object("item" + std::to_string(i), targets, {}, false);
            if (setup.unbound != "items" && i < setup.items) b.items.push_back(Ref(item));
        }
        for (int i = 0; i < kDancers; ++i) {
            GameObject& dancer =
                object("dancer" + std::to_string(i), targets, {}, i != kHiddenDancer);
            Animator& a = dancer.addComponent<Animator>();
            a.controller = "fittings";
            a.setEnabled(false);
            if (setup.unbound != "item1") b.item1.push_back(Ref(dancer));
        }
        GameObject& speaker = built.object("speaker", &canvas.transform());
        AudioSource& sound = speaker.addComponent<AudioSource>();
        sound.setClip("tune");
        sound.setLoop(true);
        if (setup.unbound != "sound1") b.sound1 = sound;
        GameObject& sparkles = built.object("sparkles", &canvas.transform());
        ParticleSystem& emitter = sparkles.addComponent<ParticleSystem>();
        emitter.playOnAwake = false;
        if (setup.unbound != "music") b.music = emitter;
        b.count = setup.count;
    }

    std::string firstButton_;
};

}  // namespace fittingstest
