// SDL_ttf's and SDL_image's functions that the engine calls, each library opened on the
// first of its own.

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/sdl/shared_library.h"

using engine::sdl::sdl2Image;
using engine::sdl::sdl2Ttf;

namespace {

// Their errors are SDL's (TTF_GetError and IMG_GetError read SDL_GetError), so a missing
// library says why there.
template <typename T>
T missing(engine::sdl::SharedLibrary& library, T value) {
    using SetError = int (*)(const char*, ...);
    // SDL_SetError is looked up through find(), so it can be absent as well. When SDL itself did
    // not open, nothing is set here, and SDL_GetError already falls back to SDL's own load error.
    // The "%s" keeps a percent sign in the loader's text from being read as a format.
    if (auto set = reinterpret_cast<SetError>(engine::sdl::sdl2().find("SDL_SetError")))
        set("%s", library.error());
    // Handing the value back lets this call sit in the macro's fallback slot, which is evaluated
    // only when the lookup gave null: TTF_Init without SDL_ttf records the load error, then
    // returns -1.
    return value;
}

}  // namespace

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
    PLAYHOUSE_FORWARD(sdl2Image(), IMG_Load, missing(sdl2Image(), nullptr), file);
}

SDL_Texture* IMG_LoadTexture(SDL_Renderer* renderer, const char* file) {
    PLAYHOUSE_FORWARD(sdl2Image(), IMG_LoadTexture, missing(sdl2Image(), nullptr), renderer, file);
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    PLAYHOUSE_FORWARD(sdl2Image(), IMG_SavePNG, missing(sdl2Image(), -1), surface, file);
}

// void() is the fallback for a void function, since both arms of the macro's conditional must then
// be void.
void TTF_CloseFont(TTF_Font* font) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_CloseFont, void(), font);
}

int TTF_Init() {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_Init, missing(sdl2Ttf(), -1));
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_OpenFont, missing(sdl2Ttf(), nullptr), file, ptsize);
}

void TTF_Quit() {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_Quit, void());
}

SDL_Surface* TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg,
                                            Uint32 wrapLength) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_RenderUTF8_Blended_Wrapped, missing(sdl2Ttf(), nullptr), font,
                      text, fg, wrapLength);
}

void TTF_SetFontOutline(TTF_Font* font, int outline) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_SetFontOutline, void(), font, outline);
}

// An SDL_ttf that lacks this function leaves wrapped lines at their default alignment, with no
// error recorded.
void TTF_SetFontWrappedAlign(TTF_Font* font, int align) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_SetFontWrappedAlign, void(), font, align);
}

}  // extern "C"
