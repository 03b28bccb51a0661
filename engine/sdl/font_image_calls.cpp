// SDL_ttf's and SDL_image's functions that the engine calls, each library opened on the
// first of its own.

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/sdl/shared_library.h"

using engine::sdl::sdl2Image;
using engine::sdl::sdl2Ttf;

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
    PLAYHOUSE_FORWARD(sdl2Image(), IMG_Load, nullptr, file);
}

SDL_Texture* IMG_LoadTexture(SDL_Renderer* renderer, const char* file) {
    PLAYHOUSE_FORWARD(sdl2Image(), IMG_LoadTexture, nullptr, renderer, file);
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    PLAYHOUSE_FORWARD(sdl2Image(), IMG_SavePNG, -1, surface, file);
}

void TTF_CloseFont(TTF_Font* font) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_CloseFont, void(), font);
}

int TTF_Init() {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_Init, -1);
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_OpenFont, nullptr, file, ptsize);
}

void TTF_Quit() {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_Quit, void());
}

SDL_Surface* TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg,
                                            Uint32 wrapLength) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_RenderUTF8_Blended_Wrapped, nullptr, font, text, fg,
                      wrapLength);
}

void TTF_SetFontOutline(TTF_Font* font, int outline) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_SetFontOutline, void(), font, outline);
}

void TTF_SetFontWrappedAlign(TTF_Font* font, int align) {
    PLAYHOUSE_FORWARD(sdl2Ttf(), TTF_SetFontWrappedAlign, void(), font, align);
}

}  // extern "C"
