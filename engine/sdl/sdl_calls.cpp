// SDL's functions that the engine calls, opened with SDL on the first of them.

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>

#include "engine/sdl/shared_library.h"

using engine::sdl::sdl2;

extern "C" {

// The macro keeps the pointer in a static local of each function, so a name is looked up once even
// when threads race to it. A null result is kept too: later calls go straight to the fallback,
// here SDL's own failure value.
int SDL_AudioStreamFlush(SDL_AudioStream* stream) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_AudioStreamFlush, -1, stream);
}

// The result counts bytes, so 0 would read as a stream with nothing ready yet; -1 keeps failure
// apart from that.
int SDL_AudioStreamGet(SDL_AudioStream* stream, void* buf, int len) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_AudioStreamGet, -1, stream, buf, len);
}

int SDL_AudioStreamPut(SDL_AudioStream* stream, const void* buf, int len) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_AudioStreamPut, -1, stream, buf, len);
}

// Without SDL there is nothing to close: SDL_OpenAudioDevice then gave 0, which is no device.
void SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_CloseAudioDevice, void(), dev);
}

// Gives a new surface that the caller frees with SDL_FreeSurface; src stays the caller's, also
// when null comes back.
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixel_format, Uint32 flags) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_ConvertSurfaceFormat, nullptr, src, pixel_format, flags);
}

SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth,
                                            Uint32 format) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_CreateRGBSurfaceWithFormat, nullptr, flags, width, height, depth,
                      format);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_CreateRenderer, nullptr, window, index, flags);
}

// The renderer draws into the surface's own pixels, so the surface has to outlive it.
SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface* surface) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_CreateSoftwareRenderer, nullptr, surface);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_CreateTexture, nullptr, renderer, format, access, w, h);
}

// The pixels are copied into the texture, so the caller still owns the surface and may free it
// straight afterwards.
SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_CreateTextureFromSurface, nullptr, renderer, surface);
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_CreateWindow, nullptr, title, x, y, w, h, flags);
}

// SDL frees a renderer's textures along with it, so whoever owns textures must destroy them before
// this call, not after.
void SDL_DestroyRenderer(SDL_Renderer* renderer) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_DestroyRenderer, void(), renderer);
}

void SDL_DestroyTexture(SDL_Texture* texture) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_DestroyTexture, void(), texture);
}

void SDL_DestroyWindow(SDL_Window* window) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_DestroyWindow, void(), window);
}

void SDL_FreeAudioStream(SDL_AudioStream* stream) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_FreeAudioStream, void(), stream);
}

void SDL_FreeSurface(SDL_Surface* surface) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_FreeSurface, void(), surface);
}

// Takes the buffer SDL_LoadWAV_RW handed out, which belongs to SDL's allocator and must not go to
// plain free().
void SDL_FreeWAV(Uint8* audio_buf) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_FreeWAV, void(), audio_buf);
}

void* SDL_GL_GetProcAddress(const char* proc) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GL_GetProcAddress, nullptr, proc);
}

// Null is also SDL's answer while no video driver is initialised, so test it before comparing
// names.
const char* SDL_GetCurrentVideoDriver() {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetCurrentVideoDriver, nullptr);
}

// The fallback does not touch rect, so its contents mean something only when the result is 0.
int SDL_GetDisplayBounds(int displayIndex, SDL_Rect* rect) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetDisplayBounds, -1, displayIndex, rect);
}

int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetDisplayUsableBounds, -1, displayIndex, rect);
}

// SDL cannot describe its own absence, so the loader's message stands in. The pointer stays valid
// because it points into the static library object's string, which is written only while loading.
const char* SDL_GetError() {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetError, sdl2().error());
}

// Without SDL the clock stands still at 0, so the difference between two readings is 0 too.
Uint64 SDL_GetPerformanceCounter() {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetPerformanceCounter, 0);
}

// The fallback is 1 because callers divide by the frequency: with the counter stuck at 0, elapsed
// time comes out as (0 - 0) / 1 = 0 seconds instead of a division by zero.
Uint64 SDL_GetPerformanceFrequency() {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetPerformanceFrequency, 1);
}

// No result tells of failure: without SDL, r, g and b keep what they held, so the caller should
// initialise them first.
void SDL_GetRGB(Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetRGB, void(), pixel, format, r, g, b);
}

void SDL_GetRGBA(Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b,
                 Uint8* a) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetRGBA, void(), pixel, format, r, g, b, a);
}

SDL_Texture* SDL_GetRenderTarget(SDL_Renderer* renderer) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetRenderTarget, nullptr, renderer);
}

int SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetRendererInfo, -1, renderer, info);
}

int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetRendererOutputSize, -1, renderer, w, h);
}

int SDL_GetWindowDisplayIndex(SDL_Window* window) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetWindowDisplayIndex, -1, window);
}

// As with the other void getters, the fallback leaves x and y as they were; give them a value
// before the call.
void SDL_GetWindowPosition(SDL_Window* window, int* x, int* y) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetWindowPosition, void(), window, x, y);
}

void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetWindowSize, void(), window, w, h);
}

// SDL checks info->version against its own, so the caller fills it with SDL_VERSION before
// calling.
SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_GetWindowWMInfo, SDL_FALSE, window, info);
}

// SDL counts the starts of each subsystem, so a successful call is paired with one
// SDL_QuitSubSystem for the same flags.
int SDL_InitSubSystem(Uint32 flags) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_InitSubSystem, -1, flags);
}

// SDL_FALSE reads as no overlap; the fallback leaves result unwritten.
SDL_bool SDL_IntersectRect(const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_IntersectRect, SDL_FALSE, A, B, result);
}

// SDL_LoadWAV is a macro over this and SDL_RWFromFile, so both need a forwarder. The fallback
// ignores freesrc, but with SDL missing SDL_RWFromFile gave null and there is no stream to close.
SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* format, Uint8** audio_buf,
                              Uint32* audio_len) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_LoadWAV_RW, nullptr, src, freesrc, format, audio_buf, audio_len);
}

SDL_AudioStream* SDL_NewAudioStream(const SDL_AudioFormat src_format, const Uint8 src_channels,
                                    const int src_rate, const SDL_AudioFormat dst_format,
                                    const Uint8 dst_channels, const int dst_rate) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_NewAudioStream, nullptr, src_format, src_channels, src_rate,
                      dst_format, dst_channels, dst_rate);
}

// Failure is 0 here, not -1: the device id is an unsigned 32-bit number, so -1 would become
// 4294967295 and pass for a real device.
SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
                                      const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                      int allowed_changes) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_OpenAudioDevice, 0, device, iscapture, desired, obtained,
                      allowed_changes);
}

// SDL opens a device paused, so a call with pause_on 0 is what starts the sound.
void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_PauseAudioDevice, void(), dev, pause_on);
}

// 0 means no event is waiting, so a loop that polls until the queue is empty ends at once. -1
// would count as true and keep such a loop running on an event nobody filled in.
int SDL_PollEvent(SDL_Event* event) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_PollEvent, 0, event);
}

int SDL_QueryTexture(SDL_Texture* texture, Uint32* format, int* access, int* w, int* h) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_QueryTexture, -1, texture, format, access, w, h);
}

void SDL_QuitSubSystem(Uint32 flags) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_QuitSubSystem, void(), flags);
}

SDL_RWops* SDL_RWFromFile(const char* file, const char* mode) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RWFromFile, nullptr, file, mode);
}

void SDL_RaiseWindow(SDL_Window* window) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RaiseWindow, void(), window);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderClear, -1, renderer);
}

// A null srcrect takes the whole texture and a null dstrect fills the whole target.
int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                   const SDL_Rect* dstrect) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderCopy, -1, renderer, texture, srcrect, dstrect);
}

// The angle is in degrees, clockwise, and a null center turns the copy about the middle of
// dstrect.
int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                      const SDL_FRect* dstrect, const double angle, const SDL_FPoint* center,
                      const SDL_RendererFlip flip) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderCopyExF, -1, renderer, texture, srcrect, dstrect, angle,
                      center, flip);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderFillRect, -1, renderer, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderFillRectF, -1, renderer, rect);
}

// SDL may batch drawing calls; flushing sends them on before code that talks to the underlying
// graphics API directly.
int SDL_RenderFlush(SDL_Renderer* renderer) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderFlush, -1, renderer);
}

// An SDL that opens but does not have this function ends in the same -1 as a missing library, so
// check the result even when other drawing calls work.
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int num_vertices, const int* indices, int num_indices) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderGeometry, -1, renderer, texture, vertices, num_vertices,
                      indices, num_indices);
}

void SDL_RenderGetLogicalSize(SDL_Renderer* renderer, int* w, int* h) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderGetLogicalSize, void(), renderer, w, h);
}

void SDL_RenderGetScale(SDL_Renderer* renderer, float* scaleX, float* scaleY) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderGetScale, void(), renderer, scaleX, scaleY);
}

void SDL_RenderGetViewport(SDL_Renderer* renderer, SDL_Rect* rect) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderGetViewport, void(), renderer, rect);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderPresent, void(), renderer);
}

// The caller owns pixels, and pitch is its bytes per row: 800 pixels of 4 bytes need a pitch of at
// least 3200.
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                         int pitch) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderReadPixels, -1, renderer, rect, format, pixels, pitch);
}

int SDL_RenderSetLogicalSize(SDL_Renderer* renderer, int w, int h) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_RenderSetLogicalSize, -1, renderer, w, h);
}

// Works ahead of SDL_InitSubSystem, since forwarding opens the library by itself; hints that a
// subsystem reads as it starts must be set by then.
SDL_bool SDL_SetHint(const char* name, const char* value) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetHint, SDL_FALSE, name, value);
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blendMode) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetRenderDrawBlendMode, -1, renderer, blendMode);
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetRenderDrawColor, -1, renderer, r, g, b, a);
}

// A null texture puts drawing back on the default target. To nest targets, save
// SDL_GetRenderTarget first and restore it afterwards.
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetRenderTarget, -1, renderer, texture);
}

int SDL_SetSurfaceBlendMode(SDL_Surface* surface, SDL_BlendMode blendMode) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetSurfaceBlendMode, -1, surface, blendMode);
}

int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetTextureAlphaMod, -1, texture, alpha);
}

int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetTextureBlendMode, -1, texture, blendMode);
}

// Each channel is multiplied by its value over 255, so 128 turns 200 into about 100. The setting
// stays on the texture, so a shared one needs it set again before a copy in another tint.
int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetTextureColorMod, -1, texture, r, g, b);
}

int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetTextureScaleMode, -1, texture, scaleMode);
}

void SDL_SetWindowBordered(SDL_Window* window, SDL_bool bordered) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetWindowBordered, void(), window, bordered);
}

// Flags of 0 return the window to windowed mode.
int SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetWindowFullscreen, -1, window, flags);
}

void SDL_SetWindowPosition(SDL_Window* window, int x, int y) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetWindowPosition, void(), window, x, y);
}

void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_SetWindowSize, void(), window, w, h);
}

// SDL_BlitSurface is a macro for this name, so blits written that way arrive here.
int SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_UpperBlit, -1, src, srcrect, dst, dstrect);
}

// 0 stands for a timeout as well as a failure. The fallback returns at once, without waiting out
// the timeout.
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_WaitEventTimeout, 0, event, timeout);
}

// The environment can be read without SDL, so the fallback asks the C library instead of reporting
// the variable as unset. SharedLibrary::load() uses std::getenv directly, because coming through
// here would call back into the opening that is under way.
char* SDL_getenv(const char* name) {
    PLAYHOUSE_FORWARD(sdl2(), SDL_getenv, std::getenv(name), name);
}

}  // extern "C"
