#pragma once
// A runtime with the local ad network on the stepped clock (so loads report in known
// frames), the real event system and a scene renderer, and a journal of reports that
// notes which thread each came on.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/ad_play_driver.h"
#include "engine/ads/local_ad_network.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/ui_fixture.h"
#include "tests/support/pointer_steps.h"

namespace enginetest {

// Written from both threads, so behind a lock; "name@main" or "name@network".
class Reports {
public:
    void note(const std::string& what) {
        const bool main = std::this_thread::get_id() == main_;
        std::lock_guard lock(mutex_);
        lines_.push_back(what + (main ? "@main" : "@network"));
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    const std::thread::id main_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

using Lines = std::vector<std::string>;

class AdTest : public RuntimeTest, public testkit::PointerSteps {
protected:
    static constexpr double kLatency = 0.5;
    static constexpr double kVideo = 3;

    AdTest() {
        rt.addSystem(*ads);  // first: reports run before the rest of the frame
        rt.addSystem(*events);
        rt.addSystem(*renderer);  // draws what the runtime holds
        ads->attach(renderer, events);
        scenes.scenes["Room"] = [](Runtime&, Scene&, std::vector<GameObject*>&) {};
        scenes.scenes["Hall"] = [](Runtime&, Scene&, std::vector<GameObject*>&) {};
        rt.loadNow("Room");
    }
    ~AdTest() override {
        rt.removeSystem(*renderer);
        rt.removeSystem(*events);
        rt.removeSystem(*ads);
    }

    // Each pointer step is handled in the frame after it, as in play.
    PointerDriver& pointers() override { return *events; }

    // A 72-pixel button at the centre of the screen that journals "button:A".
    GameObject& centreButton() {
        GameObject& o = rt.createObject("button");
        Image& i = o.addComponent<Image>();
        i.shape.w = i.shape.h = 1;
        o.addComponent<Clicked>().label = "button";
        o.addComponent<Button>().onClick = {{{o.id(), -1}, "A"}};
        return o;
    }

    template <class Ad>
    void journalFullScreen(Ad& ad) {
        ad.loaded.subscribe([this] { reports.note("loaded"); });
        ad.loadFailed.subscribe([this](const AdError& e) { reports.note("failed " + e.message); });
        ad.opened.subscribe([this] { reports.note("opened"); });
        ad.closed.subscribe([this] { reports.note("closed"); });
        ad.showFailed.subscribe(
            [this](const AdError& e) { reports.note("show failed " + e.message); });
    }

    Reports reports;
    NetworkReachability online{true};
    std::shared_ptr<LocalAdNetwork> ads =
        std::make_shared<LocalAdNetwork>(LocalAdOptions{.latency = kLatency,
                                                        .videoSeconds = kVideo,
                                                        .clock = NetworkClock::Stepped,
                                                        .network = &online});
    AdPlayDriver driver{*ads};
    std::shared_ptr<EventSystem> events = std::make_shared<EventSystem>();
    std::shared_ptr<SceneRenderer> renderer = std::make_shared<SceneRenderer>();
};

}  // namespace enginetest
