#pragma once
// A system library opened on the first call into it rather than at start-up. SDL and the
// libraries around it pull in some seventy more that the loader would map and relocate
// at every start, headless runs too, which never call them; the functions the engine
// uses are defined here under their own names and forward to the library once it is open.

#include <mutex>
#include <string>

namespace engine::sdl {

class SharedLibrary {
public:
    // `soname` is the file the loader looks for; the environment variable named
    // `override`, when given and set, names a file to open instead (a test names one that
    // is not there). `needs`, when given, is opened first: the library links against it
    // (SDL_ttf against SDL).
    SharedLibrary(const char* soname, const char* override = nullptr,
                  SharedLibrary* needs = nullptr);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library on the first call from any thread; false when it is not there.
    bool open();
    // The function `name`, opening the library first; null when the library or the
    // function is not there.
    void* find(const char* name);
    // Why the library is not there; empty when it opened or was not needed yet.
    const char* error() const { return error_.c_str(); }

private:
    void load();

    const char* soname_;
    const char* override_;
    SharedLibrary* needs_;
    std::once_flag opened_;
    void* handle_ = nullptr;
    std::string error_;
};

SharedLibrary& sdl2();
SharedLibrary& sdl2Ttf();
SharedLibrary& sdl2Image();
SharedLibrary& x11();

}  // namespace engine::sdl

// The body of a function defined under a library's own name: calls the library's
// function of that name with the arguments, or gives `fallback` when it is not there.
#define PLAYHOUSE_FORWARD(library, name, fallback, ...)                              \
    static const auto real = reinterpret_cast<decltype(&name)>(library.find(#name)); \
    return real ? real(__VA_ARGS__) : fallback
