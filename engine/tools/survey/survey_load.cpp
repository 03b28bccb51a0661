/*
 * Runs one scene in its own headless host, whose frames advance only through frames(), and hands
 * back the pixels and sound of that run. Construction makes the host, installs the engine parts
 * into it and then loads the scene; loaded() should be checked before pointers(), which
 * dereferences a hook that may be null. Both picture calls share one off-screen target, made on
 * first use, and draw the current state without running a frame.
 */
#include "engine/tools/survey/survey_load.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/scene_renderer.h"

namespace engine {

namespace {

// Each trial keeps its preferences in a fresh folder, so no trial sees another's.
std::string freshDataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "playhouse-survey-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so on success it names the new folder; on
    // failure the empty string tells the destructor there is nothing to remove.
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

SurveyLoad::SurveyLoad(const std::string& contentRoot, const std::string& scene)
    : dataDir_(freshDataDir()) {
    host_ =
        std::make_unique<GameHost>(HostOptions{.contentRoot = contentRoot, .dataDir = dataDir_});
    host_->network().setReachable(true);
    parts_ = installEngineParts(*host_, Front::Headless);
    loaded_ = parts_.hooks.pointers && host_->loadScene(scene);
}

SurveyLoad::~SurveyLoad() {
    // The audio engine may still point at this object as its listener, so it is detached while the
    // host is alive.
    if (AudioSystem* audio = host_->runtime().system<AudioSystem>())
        audio->engine().listen(nullptr);
    // The drawer uses the target's renderer, so it goes first; the folder goes last, after the
    // host that was given it.
    drawer_.reset();
    target_.reset();
    parts_ = {};
    host_.reset();
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

// frames(90) runs 1.5 simulated seconds; zero or a negative count runs nothing, so framesUntil() a
// past frame does nothing.
void SurveyLoad::frames(int n) {
    for (int i = 0; i < n; ++i) {
        host_->frame(1.0 / kFramesPerSecond);
        ++frame_;
    }
}

void SurveyLoad::makeTarget() {
    if (drawer_) return;
    target_ = std::make_unique<OffscreenTarget>(static_cast<int>(Camera::kScreenWidth),
                                                static_cast<int>(Camera::kScreenHeight));
    drawer_ = std::make_unique<SceneDrawer>(target_->renderer());
}

void SurveyLoad::picture(Picture& out) {
    makeTarget();
    parts_.renderer->drawOnto(*drawer_);
    target_->readPixels(out);
}

void SurveyLoad::sceneOnly(Picture& out, Color background) {
    makeTarget();
    Camera* camera = Camera::main(host_->runtime());
    const Color before = camera ? camera->background : Camera::kDefaultBackground;
    // The background is borrowed for this one draw and put back, so later pictures keep the
    // scene's own; without a main camera the given colour is not applied.
    if (camera) camera->background = background;
    drawer_->drawFrame(host_->runtime(), {});
    if (camera) camera->background = before;
    target_->readPixels(out);
}

void SurveyLoad::listen() {
    AudioSystem* audio = host_->runtime().system<AudioSystem>();
    listening_ = audio && audio->engine().listen(this);
}

void SurveyLoad::heard(const float* stereo, int frames) {
    // A frame is a left and right pair: 256 frames append 512 floats.
    heard_.insert(heard_.end(), stereo, stereo + 2 * frames);
}

}  // namespace engine
