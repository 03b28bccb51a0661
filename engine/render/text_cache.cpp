/*
 * Turns styled text into textures and keeps them for reuse. draw and measure both go through find,
 * which rounds the style to whole-number Params, looks for a label with that text, and otherwise
 * rasterises one with the first font that opens. A clock that ticks on each successful lookup
 * orders labels by use, and the oldest goes when the cache is full. Map nodes are made up front
 * and circulate between spare_ and labels_, so a new label can reuse both a node and its string
 * storage.
 */
#include "engine/render/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>

#include "engine/core/log.h"
#include "engine/render/sdl_color.h"
#include "engine/render/texture_cache.h"

namespace engine {

namespace {

// Tried in this order until one opens, so bold faces are listed ahead of plain ones where both are
// given.
constexpr const char* kKnownFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
    "/System/Library/Fonts/Supplemental/Arial Bold.ttf",
    "C:/Windows/Fonts/arialbd.ttf",
};

// Red goes in the top byte and alpha in the lowest, so opaque red becomes 0xFF0000FF. unpack
// reverses this and must keep the same order.
std::uint32_t pack(Color c) {
    const SDL_Color s = toSdlColor(c);
    return std::uint32_t{s.r} << 24 | std::uint32_t{s.g} << 16 | std::uint32_t{s.b} << 8 | s.a;
}

SDL_Color unpack(std::uint32_t v) {
    return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8),
            static_cast<Uint8>(v)};
}

}  // namespace

std::vector<std::string> defaultFontPaths() {
    std::vector<std::string> paths;
    // A font chosen through the environment goes first and so wins if it opens; an empty value
    // counts as unset.
    if (const char* chosen = std::getenv("PLAYHOUSE_FONT"); chosen != nullptr && *chosen != '\0') {
        paths.emplace_back(chosen);
    }
    paths.insert(paths.end(), std::begin(kKnownFonts), std::end(kKnownFonts));
    return paths;
}

size_t TextCache::KeyHash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    for (const std::uint32_t v :
         {std::uint32_t(k.params.size), std::uint32_t(k.params.outlineWidth), k.params.fill,
          k.params.outline}) {
        // The shifts make the result depend on the order of the values, so swapping the fill and
        // outline colours normally gives another hash.
        h ^= std::hash<std::uint32_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, std::vector<std::string> fontPaths)
    : renderer_(renderer), fontPaths_(std::move(fontPaths)) {
    // SDL_ttf counts its users, so several caches can each init and quit.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) logError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    fonts_.reserve(kFontsAtOnce);
    labels_.reserve(kMaxLabels);
    spare_.reserve(kMaxLabels);
    Labels made;
    made.reserve(kMaxLabels);
    // The map refuses equal keys and all these texts are empty, so each node gets its own size:
    // -1, -2 and so on.
    for (size_t i = 0; i < kMaxLabels; ++i)
        made.emplace(Key{std::string(), Params{.size = -1 - static_cast<int>(i)}}, Label{});
    while (!made.empty()) {
        spare_.push_back(made.extract(made.begin()));
        spare_.back().key().text.reserve(32);  // most labels are shorter
    }
}

TextCache::~TextCache() {
    for (auto& [key, label] : labels_) {
        if (label.texture != nullptr) SDL_DestroyTexture(label.texture);
    }
    // Fonts have to be closed before SDL_ttf shuts down, and TTF_Quit may only balance a TTF_Init
    // that succeeded.
    for (const Font& f : fonts_) TTF_CloseFont(f.font);
    if (ttfReady_) TTF_Quit();
}

const std::string& TextCache::fontPath() {
    if (fontPath_) return *fontPath_;
    // Setting an empty path first makes a failed search count as done: later calls return the
    // empty path at once, and the warning is logged only once.
    fontPath_.emplace();
    for (const std::string& path : fontPaths_) {
        if (!ttfReady_) break;
        if (TTF_Font* probe = TTF_OpenFont(path.c_str(), 16)) {
            TTF_CloseFont(probe);
            *fontPath_ = path;
            return *fontPath_;
        }
    }
    std::string tried;
    for (const std::string& path : fontPaths_) tried += (tried.empty() ? "" : ", ") + path;
    logWarning("no font found (tried: " + tried + "); text will not be drawn");
    return *fontPath_;
}

TTF_Font* TextCache::font(int size, int outlineWidth) {
    // One open font is kept per pair of size and outline width, because the outline is a setting
    // of the font itself. Width 0 is the plain face. A font that fails to open is not remembered.
    for (const Font& f : fonts_) {
        if (f.size == size && f.outlineWidth == outlineWidth) return f.font;
    }
    TTF_Font* opened = TTF_OpenFont(fontPath().c_str(), size);
    if (opened == nullptr) return nullptr;
    TTF_SetFontOutline(opened, outlineWidth);
    TTF_SetFontWrappedAlign(opened, TTF_WRAPPED_ALIGN_CENTER);
    fonts_.push_back({size, outlineWidth, opened});
    return opened;
}

TextCache::Params TextCache::paramsOf(const TextStyle& style) {
    Params p;
    // Rounding lets near sizes share a label: 15.6 and 16.2 both become 16. The floor of 1 keeps a
    // tiny size such as 0.3 from becoming 0; the outline width below is treated alike, so a thin
    // outline does not vanish.
    p.size = std::max(1, static_cast<int>(std::lround(style.size)));
    p.fill = pack(style.fill);
    if (style.outline && style.outlineWidth > 0) {
        p.outlineWidth = std::max(1, static_cast<int>(std::lround(style.outlineWidth)));
        p.outline = pack(*style.outline);
    }
    return p;
}

// Outlined text is the outline font's glyphs with the plain glyphs blended on top.
SDL_Surface* TextCache::rasterise(const std::string& text, const Params& p) {
    TTF_Font* plain = font(p.size, 0);
    if (plain == nullptr) return nullptr;
    // The wrap width of 0 breaks lines only at line breaks in the text. The caller owns the
    // returned surface and must free it.
    SDL_Surface* body = TTF_RenderUTF8_Blended_Wrapped(plain, text.c_str(), unpack(p.fill), 0);
    if (body == nullptr || p.outlineWidth == 0) return body;
    TTF_Font* outlined = font(p.size, p.outlineWidth);
    SDL_Surface* ring =
        outlined ? TTF_RenderUTF8_Blended_Wrapped(outlined, text.c_str(), unpack(p.outline), 0)
                 : nullptr;
    // Without the outline glyphs the plain text is still returned, so the label shows without its
    // ring.
    if (ring == nullptr) return body;
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    // The outline font's glyphs reach outlineWidth further on every side, so the plain ones move
    // in by that much: a width of 3 puts them at (3, 3).
    SDL_Rect where{p.outlineWidth, p.outlineWidth, body->w, body->h};
    SDL_BlitSurface(body, nullptr, ring, &where);
    SDL_FreeSurface(body);
    return ring;
}

void TextCache::evictOldest() {
    auto oldest = std::min_element(
        labels_.begin(), labels_.end(),
        [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    if (oldest == labels_.end()) return;
    if (oldest->second.texture != nullptr) SDL_DestroyTexture(oldest->second.texture);
    // Extracting keeps the node alive, along with its key's string storage, for the next new
    // label.
    spare_.push_back(labels_.extract(oldest));
}

TextCache::Label* TextCache::find(std::string_view text, const TextStyle& style) {
    // Null means there is nothing to draw or no font. Otherwise the pointer is good until a later
    // call evicts that label.
    if (text.empty() || fontPath().empty()) return nullptr;
    const Params params = paramsOf(style);
    if (auto it = labels_.find(KeyView{text, params}); it != labels_.end()) {
        it->second.lastUse = ++clock_;
        return &it->second;
    }
    // Evicting comes before taking a spare, so a full cache has a node to hand on. Used and spare
    // nodes together stay at kMaxLabels.
    if (labels_.size() >= kMaxLabels) evictOldest();
    Labels::node_type entry;
    Key key;
    if (!spare_.empty()) {
        entry = std::move(spare_.back());
        spare_.pop_back();
        // The key is moved out, refilled and moved back while the node is outside the map, the
        // only time a key may change.
        key = std::move(entry.key());
    }
    key.text.assign(text);
    key.params = params;
    Label label;
    label.lastUse = ++clock_;
    // A label that fails is kept without a texture so it warns only once.
    if (SDL_Surface* surface = rasterise(key.text, params)) {
        // The texture holds its own copy of the pixels, so the surface can be freed right after
        // its size is noted.
        label.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        label.w = surface->w;
        label.h = surface->h;
        SDL_FreeSurface(surface);
    }
    if (label.texture == nullptr) {
        logWarning("cannot draw text '" + key.text + "': " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
    }
    if (entry.empty()) return &labels_.emplace(std::move(key), label).first->second;
    entry.key() = std::move(key);
    entry.mapped() = label;
    return &labels_.insert(std::move(entry)).position->second;
}

void TextCache::draw(std::string_view text, const TextStyle& style, const Placement& at) {
    const Label* label = find(text, style);
    if (label == nullptr || label->texture == nullptr) return;
    // The placement is not part of the key, so text that moves, turns or scales keeps using one
    // label.
    drawTexture(renderer_, label->texture, {float(label->w), float(label->h)}, at);
}

Vec2 TextCache::measure(std::string_view text, const TextStyle& style) {
    // Measuring makes and keeps the label, so drawing the same text next finds it ready. The size
    // includes the outline but no placement scale, and is zero when there is no texture.
    const Label* label = find(text, style);
    if (label == nullptr || label->texture == nullptr) return {};
    return {float(label->w), float(label->h)};
}

}  // namespace engine
