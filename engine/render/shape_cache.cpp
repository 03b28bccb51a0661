/*
 * Finds, makes and copies the pictures of placed shapes. draw and prepare look up the shape
 * together with its appearance; on a miss, make works out the size, has makeRoom free space, and
 * lets render draw the shape into a new texture through the shared Painter. Pictures are stamped
 * with the frame number when made or drawn, and makeRoom goes by those stamps. beginFrame must
 * therefore be called between frames, or no picture becomes old enough to give up.
 */
#include "engine/render/shape_cache.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_color.h"

namespace engine {

namespace {

// Half the size of the screen box the placed shape covers. A figure's outline rings
// its parts, so it reaches past the box.
Vec2 halfExtent(const ShapeDef& shape, const Placement& at) {
    const float margin =
        shape.kind == ShapeKind::Figure && hasOutline(shape) ? shape.outlineWidth : 0.0f;
    const float hw = shape.w * 0.5f + margin, hh = shape.h * 0.5f + margin;
    // The box around a turned rectangle. Absolute values keep mirroring from shrinking it: a 100
    // by 40 shape at scale 1 turned 90 degrees has half sizes of about 20 and 50.
    const Affine xf = Affine::place({}, at.degrees, at.scale);
    return {std::abs(xf.a) * hw + std::abs(xf.b) * hh, std::abs(xf.c) * hw + std::abs(xf.d) * hh};
}

// Even sides with a pixel to spare, so the centre falls on a pixel corner as it does
// for a shape drawn directly at a whole-pixel position.
int side(float half) {
    // A half of 10.2 rounds up to 11 and gives 24: 11 on either side of the centre and one spare
    // pixel at each edge.
    return 2 * static_cast<int>(std::ceil(half)) + 2;
}

}  // namespace

ShapeCache::ShapeCache(Painter& painter) : painter_(painter) {
    pictures_.reserve(kMaxPictures);
}

ShapeCache::~ShapeCache() {
    for (auto& [key, picture] : pictures_) SDL_DestroyTexture(picture.texture);
}

bool ShapeCache::draw(const ShapeDef& shape, const Placement& at) {
    const Appearance look = appearanceOf(at.scale, at.degrees, at.tint, at.opacity);
    auto it = pictures_.find(KeyView{&shape, look});
    Picture* picture = it != pictures_.end() ? &it->second : make(shape, at, look);
    if (picture == nullptr) return false;
    picture->lastUse = frame_;
    // floor rounds negative positions the same way as positive ones, which a bare cast would not.
    // With x = 100.5 and a width of 24, the centre goes to 101 and the left edge to 89.
    const SDL_Rect to{static_cast<int>(std::floor(at.at.x + 0.5f)) - picture->w / 2,
                      static_cast<int>(std::floor(at.at.y + 0.5f)) - picture->h / 2, picture->w,
                      picture->h};
    copy(*picture, to);
    return true;
}

void ShapeCache::prepare(const ShapeDef& shape, const Placement& at) {
    const Appearance look = appearanceOf(at.scale, at.degrees, at.tint, at.opacity);
    if (!pictures_.contains(KeyView{&shape, look})) make(shape, at, look);
}

// An opaque pixel blended over the screen, whose alpha is always full, is the same as
// the pixel copied.
void ShapeCache::copy(const Picture& picture, SDL_Rect to) const {
    SDL_Renderer* renderer = painter_.renderer();
    if (picture.parts == 0) {
        SDL_RenderCopy(renderer, picture.texture, nullptr, &to);
        return;
    }
    // Parts are grouped by blend mode, so the mode is set once per group and not once per part.
    // Afterwards it returns to blending, as render left it.
    for (const bool opaque : {false, true}) {
        SDL_SetTextureBlendMode(picture.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (int i = 0; i < picture.parts; ++i) {
            const PicturePart& part = picture.part[static_cast<std::size_t>(i)];
            if (part.opaque != opaque) continue;
            const SDL_Rect into{to.x + part.from.x, to.y + part.from.y, part.from.w, part.from.h};
            SDL_RenderCopy(renderer, picture.texture, &part.from, &into);
        }
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
}

ShapeCache::Picture* ShapeCache::make(const ShapeDef& shape, const Placement& at, Appearance look) {
    const Vec2 half = halfExtent(shape, at);
    // A NaN or infinite size must stop here, because converting it to int in side is undefined. A
    // shape with w and h of 0, as a Texture using its image's size may have, stops here too.
    if (!std::isfinite(half.x) || !std::isfinite(half.y) || half.x <= 0 || half.y <= 0)
        return nullptr;
    if (half.x * 2 > kMaxSide || half.y * 2 > kMaxSide) return nullptr;
    const int w = side(half.x), h = side(half.y);
    const std::int64_t area = std::int64_t{w} * h;
    if (!makeRoom(area)) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, w, h);
    Picture picture{texture, w, h, frame_};
    if (texture == nullptr || !render(picture, shape, at)) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        return nullptr;
    }
    // Counted only after success, with the same w times h that makeRoom later subtracts. The key
    // owns a copy of the shape, and the returned pointer holds until this picture is erased, since
    // a growing map does not move its elements.
    pixels_ += area;
    ++made_;
    return &pictures_.emplace(Key{shape, look}, picture).first->second;
}

bool ShapeCache::render(Picture& picture, const ShapeDef& shape, const Placement& at) {
    SDL_Renderer* renderer = painter_.renderer();
    SDL_Texture* texture = picture.texture;
    const int w = picture.w, h = picture.h;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, texture) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    Placement centred = at;
    centred.at = {w * 0.5f, h * 0.5f};
    painter_.setReplacing(true);
    painter_.draw(shape, centred);
    painter_.setReplacing(false);
    if (splitting_ && std::int64_t{w} * h >= 2 * kMinOpaqueBand) {
        // Read while the texture is still the render target. If reading fails, parts stays 0 and
        // copy blends the whole picture.
        readBack_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack_.data(),
                                 w * 4) == 0)
            picture.parts = splitOpaque(readBack_, w, h, kMaxBands, picture.part);
    }
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

// Gives up the least recently drawn pictures, never one drawn in this frame.
bool ShapeCache::makeRoom(std::int64_t area) {
    // With 8,388,000 pixels held, a 66 by 66 picture (4,356) would pass the limit of 8,388,608, so
    // an old one has to go first.
    while (pictures_.size() >= kMaxPictures || pixels_ + area > kMaxPixels) {
        auto oldest = pictures_.end();
        for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
            if (it->second.lastUse < frame_ &&
                (oldest == pictures_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        if (oldest == pictures_.end()) return false;
        pixels_ -= std::int64_t{oldest->second.w} * oldest->second.h;
        SDL_DestroyTexture(oldest->second.texture);
        pictures_.erase(oldest);
    }
    return true;
}

}  // namespace engine
