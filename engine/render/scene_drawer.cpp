#include "engine/render/scene_drawer.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/dimming.h"
#include "engine/render/drawable.h"
#include "engine/render/overlay.h"
#include "engine/render/particles.h"
#include "engine/render/sdl_color.h"

namespace engine {

namespace {

bool opaqueOrClear(Color c) {
    return c.a >= 1 || c.a <= 0;
}

// A figure's parts overlap, so one with a see-through colour shows the parts behind
// it when drawn directly, which its picture would not.
bool cacheable(const ShapeDef& s) {
    if (s.kind != ShapeKind::Figure) return true;
    if (hasOutline(s) && !opaqueOrClear(*s.outline)) return false;
    const FigurePalette& p = s.palette;
    for (const Color c : {p.skin, p.hair, p.shirt, p.trousers, p.shoes})
        if (c.a < 1) return false;
    return true;
}

// SDL fills a long row of pixels at once but copies a picture pixel by pixel, so a wide
// plain rectangle, square to the screen, is quicker filled than copied.
constexpr float kFillWiderThan = 512;

bool fillsFaster(const ShapeDef& s, const Placement& at) {
    return s.kind == ShapeKind::Rect && at.degrees == 0 && !hasOutline(s) &&
           std::abs(s.w * at.scale.x) > kFillWiderThan;
}

void fillRect(SDL_Renderer* renderer, SDL_Color c, const SDL_FRect& box) {
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &box);
}

bool offScreen(const ShapeDef& s, const Placement& at) {
    const float margin = hasOutline(s) ? s.outlineWidth : 0.0f;
    const float reach =
        0.55f * std::hypot((s.w + 2 * margin) * at.scale.x, (s.h + 2 * margin) * at.scale.y);
    return at.at.x + reach < 0 || at.at.y + reach < 0 || at.at.x - reach > Camera::kScreenWidth ||
           at.at.y - reach > Camera::kScreenHeight;
}

// World rotation turns counter-clockwise with y up; the screen's turns clockwise.
Placement placementOf(const Drawable& drawable, const Transform& transform, const View& view,
                      bool dimmed) {
    const Vec3 scale = transform.lossyScale();
    const float ppu = view.pixelsPerUnit();
    const Vec2 off = drawable.drawnOffset;
    return {.at = view.worldToScreen(transform.position() + Vec3{off.x, off.y, 0}),
            .degrees = -transform.rotation(),
            .scale = {scale.x * ppu, scale.y * ppu},
            .tint = dimmed ? drawable.color * Dimming::kDimmed : drawable.color};
}

// An object's own dimming components decide for its subtree; without one it keeps its
// parent's.
bool dimsBelow(const GameObject& object, bool dimmed) {
    bool own = false, ownDims = false;
    for (const auto& c : object.components())
        if (const auto* d = dynamic_cast<const Dimming*>(c.get())) {
            own = true;
            ownDims = ownDims || d->dims();
        }
    return own ? ownDims : dimmed;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* target) : painter_(target), cache_(painter_) {}

void SceneDrawer::drawFrame(const Runtime& runtime, std::span<Overlay* const> overlays) {
    cache_.beginFrame();
    clearDue_ = true;
    const Camera* camera = Camera::main(runtime);
    const View view = View::of(camera);
    background_ = camera ? camera->background : Camera::kDefaultBackground;
    steps_.clear();
    firstShown_ = 0;
    const Scene* scene = runtime.activeScene();
    if (scene)
        for (const GameObject* root : scene->roots()) listTree(*root, view, false);
    for (const GameObject* root : runtime.keptScene().roots()) listTree(*root, view, false);
    previous_.reserve(current_.capacity());  // both lists grow together, once
    previous_.swap(current_);
    current_.clear();
    for (const Overlay* overlay : overlays)
        if (overlay->coversScreen()) firstShown_ = steps_.size();
    for (std::size_t i = firstShown_; i < steps_.size(); ++i) drawStep(steps_[i], view);
    clearIfDue();
    for (Overlay* overlay : overlays) overlay->draw(painter_, cache_);
    if (!prepareDue_) return;
    prepareDue_ = false;
    std::size_t steps = 0;
    if (scene)
        for (const GameObject* root : scene->roots()) steps += prepareTree(*root, view, false);
    for (const GameObject* root : runtime.keptScene().roots())
        steps += prepareTree(*root, view, false);
    // Room for every drawable at once, so one shown later does not grow the lists.
    steps_.reserve(steps);
    current_.reserve(steps);
    previous_.reserve(steps);
}

void SceneDrawer::clearIfDue() {
    if (!clearDue_) return;
    clearDue_ = false;
    clear();
}

// An opaque fill over the whole screen, letterbox-free, leaves nothing of the clear to
// see. SDL cuts the fill's corners to whole pixels towards zero, which still covers the
// screen when its edges are at or beyond the screen's.
bool SceneDrawer::coversScreen(const SDL_FRect& box) const {
    SDL_Renderer* r = target();
    int logicalW = 0, logicalH = 0, w = 0, h = 0;
    SDL_RenderGetLogicalSize(r, &logicalW, &logicalH);
    if (logicalW > 0 || SDL_GetRendererOutputSize(r, &w, &h) != 0) return false;
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(r, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return false;
    return box.x <= 0 && box.y <= 0 && box.x + box.w >= float(w) && box.y + box.h >= float(h);
}

// A window's letterbox bars stay black; the logical screen gets the camera's colour.
void SceneDrawer::clear() {
    SDL_Renderer* r = target();
    const SDL_Color c = toSdlColor(background_);
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(r, &logicalW, &logicalH);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    if (logicalW > 0) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(r, nullptr);
    } else {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
        SDL_RenderClear(r);
    }
}

// Whether an opaque fill hides everything drawn before it: it covers the whole screen, or
// the whole logical screen, outside which nothing but the clear draws.
bool SceneDrawer::coversView(const SDL_FRect& box) const {
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(target(), &logicalW, &logicalH);
    if (logicalW <= 0) return coversScreen(box);
    return box.x <= 0 && box.y <= 0 && box.x + box.w >= float(logicalW) &&
           box.y + box.h >= float(logicalH);
}

// Hierarchy order, each object before its children; a dimming component dims its whole
// subtree, whether it is enabled or not (a switched-off button is a disabled one). One that
// does not dim lights its subtree again: a working button on a locked one (the lock on
// its item) shows that it works.
void SceneDrawer::listTree(const GameObject& object, const View& view, bool dimmed) {
    if (!object.activeInHierarchy()) return;
    dimmed = dimsBelow(object, dimmed);
    listObject(object, view, dimmed);
    for (const Transform* child : object.transform().children())
        listTree(child->gameObject(), view, dimmed);
}

void SceneDrawer::listObject(const GameObject& object, const View& view, bool dimmed) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* d = dynamic_cast<const Drawable*>(c.get()))
            listDrawable(*d, object.transform(), view, dimmed);
        else if (const auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
            steps_.push_back({.kind = Step::Kind::Particles, .what = p});
    }
}

void SceneDrawer::listDrawable(const Drawable& drawable, const Transform& transform,
                               const View& view, bool dimmed) {
    const Placement at = placementOf(drawable, transform, view, dimmed);
    const ShapeDef& shape = drawable.shape;
    if (shape.kind == ShapeKind::Text)
        return steps_.push_back({.kind = Step::Kind::Text, .what = &shape, .at = at});
    if (shape.kind == ShapeKind::Texture)
        return steps_.push_back({.kind = Step::Kind::Direct, .what = &shape, .at = at});
    const bool changing = lookChanged(
        drawable, lookHash(shape, appearanceOf(at.scale, at.degrees, at.tint, at.opacity)));
    if (offScreen(shape, at)) return;
    if (fillsFaster(shape, at)) {
        const SDL_Color c = toSdlColor(shape.fill, at.tint, at.opacity);
        if (c.a == 0) return;
        const float w = std::abs(shape.w * at.scale.x), h = std::abs(shape.h * at.scale.y);
        const SDL_FRect box{at.at.x - w / 2, at.at.y - h / 2, w, h};
        if (c.a == 255 && coversView(box)) firstShown_ = steps_.size();
        return steps_.push_back({.kind = Step::Kind::Fill, .box = box, .color = c});
    }
    const bool cached = !changing && cacheable(shape);
    steps_.push_back(
        {.kind = cached ? Step::Kind::Cached : Step::Kind::Direct, .what = &shape, .at = at});
}

void SceneDrawer::drawStep(const Step& step, const View& view) {
    if (step.kind == Step::Kind::Fill && clearDue_ && step.color.a == 255 && coversScreen(step.box))
        clearDue_ = false;
    clearIfDue();
    if (step.kind == Step::Kind::Fill) return fillRect(target(), step.color, step.box);
    if (step.kind == Step::Kind::Particles)
        return static_cast<const ParticleSystem*>(step.what)->draw(painter_, view);
    const auto& shape = *static_cast<const ShapeDef*>(step.what);
    if (step.kind == Step::Kind::Text) return drawText(shape, step.at);
    if (step.kind != Step::Kind::Cached || !cache_.draw(shape, step.at))
        painter_.draw(shape, step.at);
}

// Every drawable of the object's subtree, shown or not, gets its picture as it would be
// drawn now, while the cache has room for it.
std::size_t SceneDrawer::prepareTree(const GameObject& object, const View& view, bool dimmed) {
    dimmed = dimsBelow(object, dimmed);
    std::size_t steps = 0;
    for (const auto& c : object.components()) {
        if (dynamic_cast<const ParticleSystem*>(c.get())) ++steps;
        const auto* d = dynamic_cast<const Drawable*>(c.get());
        if (d == nullptr) continue;
        ++steps;
        const ShapeDef& shape = d->shape;
        if (shape.kind == ShapeKind::Text || shape.kind == ShapeKind::Texture || !cacheable(shape))
            continue;
        const Placement at = placementOf(*d, object.transform(), view, dimmed);
        if (at.tint.a * at.opacity <= 0 || fillsFaster(shape, at)) continue;
        cache_.prepare(shape, at);
    }
    for (const Transform* child : object.transform().children())
        steps += prepareTree(child->gameObject(), view, dimmed);
    return steps;
}

// Font sizes are in the object's units like every other size: the label is made at its
// size on screen rather than stretched.
void SceneDrawer::drawText(const ShapeDef& shape, Placement at) {
    const float k = std::abs(at.scale.y);
    if (shape.text.empty() || shape.fontSize * k < 1) return;
    const bool outlined = hasOutline(shape);
    const TextStyle style{shape.fontSize * k, shape.fill, outlined ? shape.outline : std::nullopt,
                          outlined ? shape.outlineWidth * k : 0.0f};
    at.scale = {at.scale.x / k, at.scale.y / k};
    painter_.text().draw(shape.text, style, at);
}

// Drawables come in the same order frame after frame while the hierarchy holds still,
// so the last frame's look at the same place tells whether this one is changing.
bool SceneDrawer::lookChanged(const Drawable& drawable, std::size_t look) {
    const std::size_t i = current_.size();
    current_.push_back({&drawable, look});
    return i < previous_.size() && previous_[i].drawable == &drawable && previous_[i].look != look;
}

}  // namespace engine
