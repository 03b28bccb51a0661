/*
 * Tests points against a drawable's box and describes the fields of Image and SpriteRenderer to a
 * TypeBuilder. A press goes through Image::takesPress, which adds the touch padding and leaves the
 * geometry to Drawable::contains. Both describe methods start with describeShape, so the two types
 * share one set of shape fields. That template is defined here and not in the header, so a
 * describe method in another source file could not instantiate it.
 */
#include "engine/render/drawable.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

// Undoes the object's transform on the point: subtract the position, turn back by the rotation,
// divide by the scale. The margin is added after the division, so it grows with the object. With
// width 2, scale 3 and no rotation, a point 3.5 to the side gives 1.17 against a half width of 1
// and misses, while a margin of 0.2 lets it in.
bool Drawable::contains(Vec2 world, float margin) const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    // A shape flattened to nothing holds no point, and the divisions below need a scale other than
    // zero. Negative scales pass, since fabs drops the sign.
    if (scale.x == 0 || scale.y == 0) return false;
    const Vec3 local = rotateZ(Vec3{world.x, world.y, 0} - t.position(), -t.rotation());
    return std::fabs(local.x / scale.x) <= shape.w / 2 + margin &&
           std::fabs(local.y / scale.y) <= shape.h / 2 + margin;
}

bool Image::takesPress(Vec2 world) const {
    return raycastTarget && contains(world, touchPadding);
}

template <class T>
void Drawable::describeShape(TypeBuilder<T>& t) {
    t.field("shape", [](T& d) -> ShapeKind& { return d.shape.kind; },
            {{"rect", ShapeKind::Rect},
             {"roundedRect", ShapeKind::RoundedRect},
             {"ellipse", ShapeKind::Ellipse},
             {"star", ShapeKind::Star},
             {"heart", ShapeKind::Heart},
             {"figure", ShapeKind::Figure},
             {"text", ShapeKind::Text},
             {"picture", ShapeKind::Texture}});
    // Sizes a little beyond the largest screen-filling backdrop: a shape is drawn into a
    // texture of its size on screen, so a huge one would ask for a huge texture.
    constexpr double kMaxSize = 100000;
    t.field("width", [](T& d) -> float& { return d.shape.w; }).range(0, kMaxSize);
    t.field("height", [](T& d) -> float& { return d.shape.h; }).range(0, kMaxSize);
    t.field("fill", [](T& d) -> Color& { return d.shape.fill; });
    // No outline unless content gives one; a clear one (alpha 0) is none too.
    t.field("outline", [](T& d) -> Color& {
        // The accessor must return a reference, so an empty outline is filled in first. Even a
        // read through this field therefore leaves the shape with an outline, a clear one.
        if (!d.shape.outline) d.shape.outline = Color{0, 0, 0, 0};
        return *d.shape.outline;
    });
    t.field("outlineWidth", [](T& d) -> float& { return d.shape.outlineWidth; }).range(0, kMaxSize);
    t.field("cornerRadius", [](T& d) -> float& { return d.shape.cornerRadius; }).range(0, kMaxSize);
    // A star's points: each is two corners of its outline.
    t.field("points", [](T& d) -> int& { return d.shape.points; }).range(2, 100);
    t.field("innerRatio", [](T& d) -> float& { return d.shape.innerRatio; }).range(0, 1);
    t.field("text", [](T& d) -> std::string& { return d.shape.text; });
    t.field("fontSize", [](T& d) -> float& { return d.shape.fontSize; }).range(0, 1000);
    t.field("file", [](T& d) -> std::string& { return d.shape.path; });
    t.field("skin", [](T& d) -> Color& { return d.shape.palette.skin; });
    t.field("hair", [](T& d) -> Color& { return d.shape.palette.hair; });
    t.field("shirt", [](T& d) -> Color& { return d.shape.palette.shirt; });
    t.field("trousers", [](T& d) -> Color& { return d.shape.palette.trousers; });
    t.field("shoes", [](T& d) -> Color& { return d.shape.palette.shoes; });
    t.field("baby", [](T& d) -> bool& { return d.shape.palette.baby; });
    t.field("hairStyle", [](T& d) -> HairStyle& { return d.shape.palette.hairStyle; },
            {{"short", HairStyle::Short},
             {"long", HairStyle::Long},
             {"curly", HairStyle::Curly},
             {"bun", HairStyle::Bun},
             {"pigtails", HairStyle::Pigtails},
             {"bald", HairStyle::Bald}});
    t.field("color", [](T& d) -> Color& { return d.color; });
}

void Image::describe(TypeBuilder<Image>& t) {
    describeShape(t);
    t.field("raycastTarget", &Image::raycastTarget);
    // The lower bound of 0 matters: a negative margin would make contains test a box smaller than
    // the picture.
    t.field("touchPadding", &Image::touchPadding).range(0, 100000);  // as a shape's size
}

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    describeShape(t);
}

}  // namespace engine
