#pragma once
// What a drawable looks like, as plain data: scene files fill these in and the
// Painter turns them into pixels. Sizes are pixels before any scaling.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class ShapeKind { Rect, RoundedRect, Ellipse, Star, Heart, Figure, Text, Texture };

enum class HairStyle { Short, Long, Curly, Bun, Pigtails, Bald };

// The colours of a little person. A baby is shorter, has a big head and a nappy.
struct FigurePalette {
    Color skin{0.96f, 0.78f, 0.62f};
    Color hair{0.36f, 0.22f, 0.12f};
    Color shirt{0.20f, 0.55f, 0.95f};
    Color trousers{0.25f, 0.30f, 0.60f};
    Color shoes{0.85f, 0.20f, 0.20f};
    bool baby = false;
    HairStyle hairStyle = HairStyle::Short;
};

struct ShapeDef {
    ShapeKind kind = ShapeKind::Rect;
    float w = 64, h = 64;  // bounding box; a Texture with w or h <= 0 uses the image's size
    Color fill{};
    std::optional<Color> outline{};  // none: no outline is drawn
    float outlineWidth = 3;
    float cornerRadius = 12;  // RoundedRect
    int points = 5;           // Star
    float innerRatio = 0.5f;  // Star: inner radius over outer radius
    FigurePalette palette{};  // Figure
    std::string text{};       // Text: UTF-8, may hold line breaks
    float fontSize = 32;      // Text, pixels
    std::string path{};       // Texture: a PNG file
};

// An outline whose colour is fully transparent is no outline: the fill keeps the whole box.
inline bool hasOutline(const ShapeDef& shape) {
    return shape.outline && shape.outline->a > 0 && shape.outlineWidth > 0;
}

std::string_view shapeKindName(ShapeKind kind);
std::string_view hairStyleName(HairStyle style);

// Case and '_' / '-' are ignored, so "rounded_rect" and "RoundedRect" both work.
// Throws std::invalid_argument naming the valid kinds.
ShapeKind parseShapeKind(std::string_view name);
HairStyle parseHairStyle(std::string_view name);

}  // namespace engine
