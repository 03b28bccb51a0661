#pragma once
// One fresh load of a place for one trial of the survey: the real game host with the
// headless engine parts, the scene loaded and run by simulated time, pictures of its
// frames drawn off screen and the silent mixer's output heard.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/audio/silent_device.h"

namespace engine {

class OffscreenTarget;
class SceneDrawer;

using Picture = std::vector<std::uint32_t>;  // 1280 x 720 ARGB words

class SurveyLoad : public MixListener {
public:
    SurveyLoad(const std::string& contentRoot, const std::string& scene);
    ~SurveyLoad() override;
    SurveyLoad(const SurveyLoad&) = delete;
    SurveyLoad& operator=(const SurveyLoad&) = delete;

    bool loaded() const { return loaded_; }
    Runtime& runtime() { return host_->runtime(); }
    PointerDriver& pointers() { return *parts_.hooks.pointers; }
    long frame() const { return frame_; }
    void frames(int n);
    void framesUntil(long frame) { frames(static_cast<int>(frame - frame_)); }

    // The frame as a child sees it, overlays (the ads) included.
    void picture(Picture& out);
    // The scene alone, without the overlays, over the given background.
    void sceneOnly(Picture& out, Color background);

    // From now on every mixed stereo frame is kept.
    void listen();
    const std::vector<float>& heard() const { return heard_; }
    // How many outside pages (a store link) the run has opened so far.
    std::size_t linksOpened() const { return host_->recordedLinks().opened().size(); }
    void heard(const float* stereo, int frames) override;

private:
    void makeTarget();

    std::string dataDir_;
    std::unique_ptr<GameHost> host_;
    EngineParts parts_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::vector<float> heard_;
    bool listening_ = false;
    bool loaded_ = false;
    long frame_ = 0;
};

// The frames of simulated time a second.
inline constexpr int kFramesPerSecond = 60;

}  // namespace engine
