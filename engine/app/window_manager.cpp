/*
 * Asks the X server whether a running window manager supports full screen, by reading properties
 * that start from the root window. The queries run under an error handler that ignores X errors,
 * since the window asked about may no longer exist. Builds without X11, and windows on another
 * system, get true.
 */
#include "engine/app/window_manager.h"

#include <SDL_syswm.h>

#if defined(PLAYHOUSE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <algorithm>
#include <span>
#endif

namespace engine {

#if defined(PLAYHOUSE_X11) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

// A check window that its manager left behind is gone: asking about it is no error.
int ignoreError(Display*, XErrorEvent*) {
    // Xlib's default handler would end the program.
    return 0;
}

class Property {
public:
    Property(Display* display, ::Window window, const char* name, Atom type) {
        Atom actualType = None;
        int format = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False,
                               type, &actualType, &format, &count_, &after, &data) == Success)
            data_ = data;
        // A missing property, or one of another type, reads as an empty list; any data that did
        // arrive is still freed by the destructor.
        if (data_ == nullptr || format != 32 || actualType != type) count_ = 0;
    }
    ~Property() {
        if (data_ != nullptr) XFree(data_);
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    // Xlib hands 32-bit items as longs.
    std::span<const unsigned long> items() const {
        return {reinterpret_cast<const unsigned long*>(data_), count_};
    }

private:
    unsigned long count_ = 0;
    unsigned char* data_ = nullptr;
};

::Window checkWindow(Display* display, ::Window window) {
    const Property check(display, window, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return check.items().empty() ? None : check.items()[0];
}

// EWMH: the manager names a check window on the root, and the check window names itself.
bool managerDoesFullScreen(Display* display) {
    const ::Window root = DefaultRootWindow(display);
    const ::Window manager = checkWindow(display, root);
    // A manager that has ended can leave its check window's id on the root. The id counts only if
    // that window still exists and holds the same id in its own property.
    if (manager == None || checkWindow(display, manager) != manager) return false;
    const Property supported(display, root, "_NET_SUPPORTED", XA_ATOM);
    return std::ranges::find(supported.items(), XInternAtom(display, "_NET_WM_STATE_FULLSCREEN",
                                                            False)) != supported.items().end();
}

}  // namespace

bool windowManagerDoesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // Waits until errors from earlier requests have reached the handler they belong to.
    XSync(display, False);
    auto* previous = XSetErrorHandler(ignoreError);
    const bool does = managerDoesFullScreen(display);
    // Brings in any errors from the queries before the previous handler is put back.
    XSync(display, False);
    XSetErrorHandler(previous);
    return does;
}

#else

bool windowManagerDoesFullScreen(SDL_Window*) {
    return true;
}

#endif

}  // namespace engine
