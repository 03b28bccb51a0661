#pragma once
// Labels rasterised once with SDL_ttf and kept as textures, keyed by text, size
// and colours, so a steady frame only copies textures.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/placement.h"

namespace engine {

struct TextStyle {
    float size = 32;  // pixels
    Color fill{};
    std::optional<Color> outline{};
    float outlineWidth = 0;
};

// PLAYHOUSE_FONT if set, then fonts known to ship with common systems.
std::vector<std::string> defaultFontPaths();

class TextCache {
public:
    // Enough for every label of a busy scene; a counter that changes each frame
    // recycles the least recently drawn labels instead of growing without end.
    static constexpr size_t kMaxLabels = 512;
    // Font sizes opened before the list of fonts has to grow.
    static constexpr size_t kFontsAtOnce = 64;

    // The renderer must outlive the cache. The first path that opens is used.
    TextCache(SDL_Renderer* renderer, std::vector<std::string> fontPaths);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Centred at the placement. Without a font this draws nothing; the first
    // attempt logs one warning.
    void draw(std::string_view text, const TextStyle& style, const Placement& at);

    // The label's size in pixels before scaling; {0, 0} without a font.
    Vec2 measure(std::string_view text, const TextStyle& style);

    // The font in use, empty if none was found (looked up on first use).
    const std::string& fontPath();
    size_t size() const { return labels_.size(); }

private:
    struct Params {
        int size = 0, outlineWidth = 0;
        std::uint32_t fill = 0, outline = 0;
        friend bool operator==(const Params&, const Params&) = default;
    };
    struct Key {
        std::string text;
        Params params;
    };
    struct KeyView {
        std::string_view text;
        Params params;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.params}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.params}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a).text == view(b).text && view(a).params == view(b).params;
        }
    };
    struct Label {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUse = 0;
    };
    struct Font {
        int size, outlineWidth;
        TTF_Font* font;
    };

    static Params paramsOf(const TextStyle& style);
    Label* find(std::string_view text, const TextStyle& style);
    SDL_Surface* rasterise(const std::string& text, const Params& params);
    TTF_Font* font(int size, int outlineWidth);
    void evictOldest();

    SDL_Renderer* renderer_;
    std::vector<std::string> fontPaths_;
    std::optional<std::string> fontPath_;  // unset until looked up
    bool ttfReady_ = false;
    std::vector<Font> fonts_;
    using Labels = std::unordered_map<Key, Label, KeyHash, KeyEqual>;
    Labels labels_;
    // Entries made up front and given back on eviction: a label made while the scene
    // runs (a countdown's next number) takes one instead of allocating.
    std::vector<Labels::node_type> spare_;
    std::uint64_t clock_ = 0;
};

}  // namespace engine
