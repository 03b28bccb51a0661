// The few Xlib functions the window calls to ask about its window manager, on a display
// that SDL opened: SDL itself opens Xlib when it starts its X11 driver.

#if defined(PLAYHOUSE_X11)

#include <X11/Xlib.h>

#include "engine/sdl/shared_library.h"

using engine::sdl::x11;

extern "C" {

int XFree(void* data) {
    PLAYHOUSE_FORWARD(x11(), XFree, 0, data);
}

int XGetWindowProperty(Display* display, Window window, Atom property, long offset, long length,
                       Bool remove, Atom type, Atom* actualType, int* format, unsigned long* count,
                       unsigned long* after, unsigned char** data) {
    PLAYHOUSE_FORWARD(x11(), XGetWindowProperty, BadImplementation, display, window, property,
                      offset, length, remove, type, actualType, format, count, after, data);
}

Atom XInternAtom(Display* display, _Xconst char* name, Bool onlyIfExists) {
    PLAYHOUSE_FORWARD(x11(), XInternAtom, None, display, name, onlyIfExists);
}

XErrorHandler XSetErrorHandler(XErrorHandler handler) {
    PLAYHOUSE_FORWARD(x11(), XSetErrorHandler, nullptr, handler);
}

int XSync(Display* display, Bool discard) {
    PLAYHOUSE_FORWARD(x11(), XSync, 0, display, discard);
}

}  // extern "C"

#endif
