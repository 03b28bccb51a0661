#pragma once
// Components that draw a shape on their object: `Image` (interface pictures and buttons,
// a pointer target) and `SpriteRenderer` (pictures in the world). The shape is centred on
// the object and sized in its local units; the object's world transform places it. A
// disabled drawable draws nothing but its object stays; `color` tints the shape.

#include <utility>

#include "engine/core/describe.h"
#include "engine/render/shape.h"

namespace engine {

class Drawable : public Component {
public:
    ShapeDef shape;
    Color color{1, 1, 1, 1};  // the tint: multiplies the shape's own colours
    // Drawn this far from its object, in world units, while the object stays: a hop or a
    // shake that moves no collider and no touch area. Scripts set it; content does not.
    Vec2 drawnOffset{};

    Color tint() const { return color; }
    // Scripts change the look through these, so an idle window notices; writing `shape`
    // or `color` directly shows only once something else makes the frame draw.
    void setColor(Color c) {
        if (c == color) return;
        color = c;
        noteVisibleChange();
    }
    void setDrawnOffset(Vec2 offset) {
        if (offset.x == drawnOffset.x && offset.y == drawnOffset.y) return;
        drawnOffset = offset;
        noteVisibleChange();
    }
    void setShape(ShapeDef s) {
        shape = std::move(s);
        noteVisibleChange();
    }
    // Whether a world point lies on the shape's box (rotation and scale included), grown
    // by `margin` shape units on every side.
    bool contains(Vec2 world, float margin = 0) const;

protected:
    template <class T>
    static void describeShape(TypeBuilder<T>& t);
};

class Image : public Described<Image, Drawable> {
public:
    static constexpr const char* kTypeName = "Image";
    static void describe(TypeBuilder<Image>& t);
    bool raycastTarget = true;  // takes pointer presses for itself and its parents
    // How far past the shape's box, on every side and in the shape's units, a press still
    // lands: a small picture keeps its size and gets a touch area a finger can hit.
    float touchPadding = 0;

    // Whether a press at a world point lands on it: a raycast target whose padded box
    // holds the point.
    bool takesPress(Vec2 world) const;
};

class SpriteRenderer : public Described<SpriteRenderer, Drawable> {
public:
    static constexpr const char* kTypeName = "SpriteRenderer";
    static void describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace engine
