/*
 * Plays the game in a window in real time. runWindow opens the window, play builds the game for it
 * and loads the first scene, and WindowLoop runs until it is asked to quit. Events go to the
 * pointer input first and then to the loop, which passes them on as lifecycle, screen or redraw
 * changes. A frame reaches the window only when the renderer's draw count has moved, so whatever
 * spoils the picture has to call invalidate().
 */
#include "engine/app/window_front.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/app/start_scenes.h"
#include "engine/app/window_input.h"
#include "engine/app/window_video.h"
#include "engine/render/scene_renderer.h"

namespace engine {

namespace {

constexpr double kFrame = 1.0 / 60;
// A stall of two seconds moves the game on by 1/15 s, the length of four normal frames.
constexpr double kLongestFrame = 1.0 / 15;  // after a stall the game slows, it does not jump
// The longest sleep in the background, where no frames run; an event still wakes the loop at once.
constexpr int kBackgroundWaitMs = 250;

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string startScene(const WindowOptions& options, const SceneLibrary& scenes) {
    if (!options.scene.empty()) return options.scene;
    const StartScenes& start = startScenes();
    std::error_code ec;
    // With ec, a path that cannot be examined counts as missing instead of throwing, and the demo
    // scene is chosen.
    return std::filesystem::exists(scenes.sceneFile(start.first), ec) ? start.first
                                                                      : start.demoScene;
}

class WindowLoop {
public:
    // The loop keeps references only, so the host, parts and video must outlive it, and
    // parts.hooks.pointers must be set.
    WindowLoop(GameHost& host, EngineParts& parts, WindowVideo& video, std::string shotsDir)
        : host_(host),
          parts_(parts),
          video_(video),
          input_(*parts.hooks.pointers),
          shotsDir_(std::move(shotsDir)) {}

    int run();

private:
    void handle(const SDL_Event& event);
    void windowEvent(const SDL_WindowEvent& event);
    void frame(double now);
    void shoot();
    bool background() const { return host_.lifecycle().state() == AppState::Background; }

    GameHost& host_;
    EngineParts& parts_;
    WindowVideo& video_;
    PointerInput input_;
    std::string shotsDir_;
    bool quit_ = false;
    double lastFrame_ = 0;
    std::uint64_t presented_ = 0;
    int shots_ = 0;
};

// Frames come every 1/60 s. Between them, and all the time while nothing moves, the
// loop sleeps in SDL_WaitEventTimeout; an event wakes it, and input waits for the
// frame, which handles it and then draws it.
int WindowLoop::run() {
    lastFrame_ = seconds();
    double nextFrame = lastFrame_;
    while (!quit_) {
        const double wait = nextFrame - seconds();
        // Rounded up so that the loop does not wake just short of the frame and spin: 12.3 ms left
        // waits 13. An overdue frame gives 0, which only polls.
        const int timeout = background() ? kBackgroundWaitMs
                                         : std::max(0, static_cast<int>(std::ceil(wait * 1000)));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout)) {
            handle(event);
            while (SDL_PollEvent(&event)) handle(event);
        }
        const double now = seconds();
        if (quit_ || background() || now < nextFrame) continue;
        frame(now);
        // On time, the step is taken from the schedule, so small delays do not add up: due at
        // 10.000 and run at 10.002, the next is due at 10.017. Run at 10.500, the schedule
        // restarts from there, so missed frames are not made up in a burst.
        nextFrame = std::max(nextFrame + kFrame, now);
    }
    logInfo("window: closed");
    return 0;
}

void WindowLoop::frame(double now) {
    const double dt = std::clamp(now - lastFrame_, 0.0, kLongestFrame);
    lastFrame_ = now;
    SceneRenderer& renderer = *parts_.renderer;
    renderer.setPointerDown(input_.anyDown());
    host_.frame(dt);
    if (renderer.framesDrawn() == presented_) return;
    presented_ = renderer.framesDrawn();
    video_.present();
}

void WindowLoop::handle(const SDL_Event& event) {
    if (input_.handle(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            host_.lifecycle().setBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            host_.lifecycle().setForeground();
            // The time away must not count as part of the next frame.
            lastFrame_ = seconds();
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Without this the lost picture would stay lost while the scene stands still.
            parts_.renderer->invalidate();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) break;
            if (event.key.keysym.sym == SDLK_F12) shoot();
            if (event.key.keysym.sym == SDLK_ESCAPE) host_.screen().leaveFullScreen();
            break;
        default:
            break;
    }
}

void WindowLoop::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            host_.lifecycle().setBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            host_.lifecycle().setForeground();
            lastFrame_ = seconds();
            parts_.renderer->invalidate();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SIZE_CHANGED comes for sizes set by the program as well as by the user, so Screen
            // hears of both.
            host_.screen().setWindowSize(event.data1, event.data2);
            parts_.renderer->invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            parts_.renderer->invalidate();
            break;
        default:
            break;
    }
}

void WindowLoop::shoot() {
    if (shotsDir_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(shotsDir_, ec);
    const Scene* scene = host_.runtime().activeScene();
    // One count runs over all scenes: Menu-1.png, then Game-2.png. It goes up for a failed shot
    // too.
    const std::string file = shotsDir_ + "/" + (scene ? scene->name() : std::string("shot")) + "-" +
                             std::to_string(++shots_) + ".png";
    std::string error;
    if (parts_.shots->shoot(file, error))
        logInfo("window: shot " + file);
    else
        logError("window: shot " + file + ": " + error);
}

// The game's wishes for the screen, unless the window setting overrides them.
void applyScreen(const Screen& screen, WindowVideo& video, SceneRenderer& renderer) {
    // Full screen is settled first because setWindowSize does nothing while the video is full
    // screen.
    video.setFullScreen(screen.fullScreen());
    if (const auto& wish = screen.resolutionRequest(); wish && !screen.fullScreen())
        video.setWindowSize(wish->size.width, wish->size.height);
    renderer.invalidate();
}

// The host, and the renderer's textures with it, go before the window's renderer.
int play(const WindowOptions& options, WindowVideo& video) {
    GameHost host(HostOptions{.contentRoot = options.contentRoot});
    host.network().setReachable(true);
    EngineParts parts = installEngineParts(host, Front::Window);
    parts.renderer->setTarget(video.renderer());
    // The window may have opened smaller than the logical size, so its real size is asked for.
    int w = 0, h = 0;
    SDL_GetWindowSize(video.window(), &w, &h);
    host.screen().setWindowSize(w, h);
    applyScreen(host.screen(), video, *parts.renderer);
    // Set after the first applyScreen, the listener hears only later changes. It holds video by
    // reference, which runWindow keeps alive until play has returned.
    host.screen().setListener([&video, renderer = parts.renderer](const Screen& screen) {
        applyScreen(screen, video, *renderer);
    });
    const std::string scene = startScene(options, host.scenes());
    if (!host.loadScene(scene)) return 1;
    logInfo("window: showing " + scene);
    return WindowLoop(host, parts, video, options.shotsDir).run();
}

}  // namespace

std::optional<int> runWindow(const WindowOptions& options) {
    auto stderrSink = std::make_shared<StderrSink>(LogLevel::Info);
    Log::add(stderrSink);
    std::optional<int> code;
    std::string error;
    // code stays empty when no window opens, so the caller can tell that from a game that ended
    // with an error.
    if (std::unique_ptr<WindowVideo> video = WindowVideo::open("Playhouse", error))
        code = play(options, *video);
    else
        std::fprintf(stderr, "playhouse: cannot open a window: %s\n", error.c_str());
    Log::remove(stderrSink);
    return code;
}

}  // namespace engine
