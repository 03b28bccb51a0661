#include "engine/sdl/shared_library.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace engine::sdl {

SharedLibrary::SharedLibrary(const char* soname, const char* override, SharedLibrary* needs)
    : soname_(soname), override_(override), needs_(needs) {}

bool SharedLibrary::open() {
    std::call_once(opened_, [this] { load(); });
    return handle_ != nullptr;
}

void* SharedLibrary::find(const char* name) {
    return open() ? ::dlsym(handle_, name) : nullptr;
}

// Said once, in the log: every call that needs the library fails from then on as SDL's
// own calls fail, and the caller's message carries SDL_GetError, which tells why.
void SharedLibrary::load() {
    if (needs_ && !needs_->open()) {
        error_ = std::string("cannot load ") + soname_ + " without " + needs_->soname_;
        logError(error_);
        return;
    }
    const char* file = override_ ? std::getenv(override_) : nullptr;
    if (!file || !*file) file = soname_;
    // Local: nothing else resolves against it but through find().
    handle_ = ::dlopen(file, RTLD_LAZY | RTLD_LOCAL);
    if (handle_) return;
    const char* why = ::dlerror();
    error_ = std::string("cannot load ") + (why ? why : file);
    logError(error_);
}

SharedLibrary& sdl2() {
    static SharedLibrary library("libSDL2-2.0.so.0", "PLAYHOUSE_SDL2");
    return library;
}

SharedLibrary& sdl2Ttf() {
    static SharedLibrary library("libSDL2_ttf-2.0.so.0", "PLAYHOUSE_SDL2_TTF", &sdl2());
    return library;
}

SharedLibrary& sdl2Image() {
    static SharedLibrary library("libSDL2_image-2.0.so.0", "PLAYHOUSE_SDL2_IMAGE", &sdl2());
    return library;
}

SharedLibrary& x11() {
    static SharedLibrary library("libX11.so.6");
    return library;
}

}  // namespace engine::sdl
