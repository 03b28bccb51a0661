#include "engine/app/window_video.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/app/window_manager.h"
#include "engine/core/log.h"
#include "engine/services/screen.h"

namespace engine {

namespace {

constexpr int kLogicalW = Screen::kLogicalSize.width, kLogicalH = Screen::kLogicalSize.height;

// Mesa's llvmpipe and the like: GL that is drawn by the CPU, slower than SDL's own
// software renderer for this game's copies.
bool drawsOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(0x1F01)) : nullptr;
    if (name == nullptr) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (std::strstr(name, cpu) != nullptr) return true;
    return false;
}

// Without a GPU device GL could only draw on the CPU, so there is no need to start it
// to find out.
bool mayHaveGpu() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

SDL_Renderer* makeRenderer(SDL_Window* window) {
    // The software renderer is only used without a real GPU, so its pixels go straight
    // to the window rather than through GL on the CPU as SDL would have it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A driver named in SDL_RENDER_DRIVER is the one wanted, whatever it draws with.
    const bool chosen = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
    if (!chosen && !mayHaveGpu()) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        if (chosen || !drawsOnCpu(gpu)) return gpu;
        SDL_DestroyRenderer(gpu);
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The logical size, or less on a smaller display, keeping its shape.
SDL_Point firstSize() {
    SDL_Rect usable{0, 0, kLogicalW, kLogicalH};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kLogicalW, kLogicalH};
    const float fit = std::min({1.0f, usable.w * 0.95f / kLogicalW, usable.h * 0.95f / kLogicalH});
    return {static_cast<int>(kLogicalW * fit), static_cast<int>(kLogicalH * fit)};
}

}  // namespace

std::unique_ptr<WindowVideo> WindowVideo::open(const std::string& title, std::string& error) {
    std::unique_ptr<WindowVideo> video(new WindowVideo);
    if (!video->create(title, error)) return nullptr;
    return video;
}

bool WindowVideo::create(const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // Without a display SDL falls back to drivers whose windows nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error = std::string("no display, only SDL's ") + driver + " video driver";
        return false;
    }
    const SDL_Point size = firstSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) renderer_ = makeRenderer(window_);
    if (renderer_ != nullptr)
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kLogicalW, kLogicalH);
    if (canvas_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, kLogicalW, kLogicalH);
    // Smooth on a GPU; the software renderer's smooth stretch costs more than a frame.
    const bool cpu = drawsOnCpu(renderer_);
    SDL_SetTextureScaleMode(canvas_, cpu ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, canvas_);
    logInfo(std::string("window: drawing with ") + rendererName());
    return true;
}

WindowVideo::~WindowVideo() {
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* WindowVideo::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return "nothing";
    return info.name;
}

void WindowVideo::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, canvas_);
}

// SDL's own full screen is a request to the window manager: with one that takes it, the
// manager unframes the window and lays it over the display. Without one the window kept its
// size while SDL drew for the whole display, cropping the canvas, so then the window is
// made borderless and moved and sized over the display by hand; SDL learns the size it got.
// That cannot be done under a manager: SDL moves the window by the frame it still has, and
// the manager takes the frame away after, which left the window a title bar too high.
void WindowVideo::setFullScreen(bool fullScreen) {
    if (fullScreen == fullScreen_) return;
    if (fullScreen) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) {
            logError(std::string("window: cannot go full screen: ") + SDL_GetError());
            return;
        }
        byManager_ = windowManagerDoesFullScreen(window_);
        if (byManager_ && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            logError(std::string("window: cannot go full screen: ") + SDL_GetError());
            return;
        }
        if (!byManager_) cover(display);
        logInfo("window: full screen " + std::to_string(display.w) + "x" +
                std::to_string(display.h) + (byManager_ ? " by the window manager" : ""));
    } else if (byManager_) {
        SDL_SetWindowFullscreen(window_, 0);
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        logInfo("window: windowed " + std::to_string(w) + "x" + std::to_string(h));
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        logInfo("window: windowed " + std::to_string(windowed_.w) + "x" +
                std::to_string(windowed_.h));
    }
    fullScreen_ = fullScreen;
}

void WindowVideo::cover(const SDL_Rect& display) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    SDL_RaiseWindow(window_);
}

void WindowVideo::setWindowSize(int width, int height) {
    if (!fullScreen_) SDL_SetWindowSize(window_, width, height);
}

}  // namespace engine
