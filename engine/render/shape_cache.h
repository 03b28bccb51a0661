#pragma once
// Placed shapes drawn once into textures and then only copied: a steady frame of
// figures and outlined shapes costs one plain texture copy per shape. A picture is made
// for each distinct look (shape data, scale, mirroring, rotation, tint); only the
// position comes with the copy. The least recently drawn pictures go first once the
// cache is full.
//
// Blending a picture costs several times a plain copy per pixel, so a big picture is
// split once into opaque bands, copied without blending, and the see-through rest,
// blended; the result is the same pixels.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/opaque_bands.h"
#include "engine/render/placement.h"
#include "engine/render/shape.h"
#include "engine/render/shape_key.h"

namespace engine {

class Painter;

class ShapeCache {
public:
    static constexpr std::size_t kMaxPictures = 512;
    static constexpr std::int64_t kMaxPixels = std::int64_t{8} << 20;  // 32 MB of ARGB
    static constexpr int kMaxSide = 2048;                              // bigger: drawn directly
    static constexpr int kMaxBands = 3;  // opaque bands a picture is split into
    static constexpr int kMaxParts = 4 * kMaxBands + 1;

    // The painter draws the pictures; both must outlive the cache.
    explicit ShapeCache(Painter& painter);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Starts a frame: pictures drawn in it are not given up while it lasts.
    void beginFrame() { ++frame_; }

    // Copies the shape's picture to the placement, making it first if need be. False
    // (nothing drawn) when it cannot be made or does not fit; the caller draws directly.
    bool draw(const ShapeDef& shape, const Placement& at);

    // Makes the shape's picture for later draws unless it is there or cannot be made.
    void prepare(const ShapeDef& shape, const Placement& at);

    // Whether pictures made from now on are split into opaque bands (on by default).
    void setSplitting(bool on) { splitting_ = on; }

    std::size_t size() const { return pictures_.size(); }
    std::int64_t pixels() const { return pixels_; }
    std::uint64_t made() const { return made_; }

private:
    struct Key {
        ShapeDef shape;
        Appearance look;
    };
    struct KeyView {
        const ShapeDef* shape;
        Appearance look;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const { return lookHash(*k.shape, k.look); }
        std::size_t operator()(const Key& k) const { return lookHash(k.shape, k.look); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {&k.shape, k.look}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a).look == view(b).look && sameLook(*view(a).shape, *view(b).shape);
        }
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // the shape's centre is at (w / 2, h / 2)
        std::uint64_t lastUse = 0;
        int parts = 0;  // none: the whole picture is blended
        std::array<PicturePart, kMaxParts> part{};
    };

    Picture* make(const ShapeDef& shape, const Placement& at, Appearance look);
    bool render(Picture& picture, const ShapeDef& shape, const Placement& at);
    void copy(const Picture& picture, SDL_Rect to) const;
    bool makeRoom(std::int64_t pixels);

    Painter& painter_;
    std::unordered_map<Key, Picture, KeyHash, KeyEqual> pictures_;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t made_ = 0;
    bool splitting_ = true;
    std::vector<std::uint32_t> readBack_;  // a new picture's pixels, to find its opaque bands
};

}  // namespace engine
