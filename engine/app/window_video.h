#pragma once
// The game window and what draws on it: 1280 x 720 logical pixels letterboxed at any
// window size (SDL_RenderSetLogicalSize, which also maps the mouse to logical pixels).
// The GPU's renderer where there is one; SDL's software renderer otherwise, a GL driver
// that draws on the CPU included. Frames are drawn into a logical-size canvas and
// copied to the window once each, so every shape is drawn at the size it was made for.

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class WindowVideo {
public:
    // nullptr, with `error` saying why, when there is no display to show a window on.
    static std::unique_ptr<WindowVideo> open(const std::string& title, std::string& error);
    ~WindowVideo();
    WindowVideo(const WindowVideo&) = delete;
    WindowVideo& operator=(const WindowVideo&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const char* rendererName() const;

    // Drawing lands on the canvas; this shows it in the window's letterbox.
    void present();

    // Full screen covers the whole display the window is on, so the letterboxed canvas fits
    // it: through the window manager where one takes windows to full screen, else as a
    // borderless window over the display.
    void setFullScreen(bool fullScreen);
    void setWindowSize(int width, int height);  // ignored while full screen

private:
    WindowVideo() = default;
    bool create(const std::string& title, std::string& error);
    void cover(const SDL_Rect& display);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    bool fullScreen_ = false;
    bool byManager_ = false;  // the window manager holds it full screen
    SDL_Rect windowed_{};     // where the window was before a borderless full screen
};

}  // namespace engine
