/*
 * Draws a cartoon person or baby into a mesh as layers of filled ovals and rounded boxes, with a
 * curved band for the mouth. Constant tables hold the parts; addFigure picks the body and hair
 * tables for the palette and sends them through addPart, which shapes each part in box pixels and
 * leaves the step to the screen to the mesh. Later parts cover earlier ones, so the order of table
 * rows and of calls is the depth order. All parts share two scratch point lists, cleared before
 * each use.
 */
#include "engine/render/figure.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/polygons.h"

namespace engine {

namespace {

// Parts are laid out in a 100 x 200 design box centred on the origin, feet at
// y = 100; face and hair parts in head radii from the head's centre.
constexpr float kDesignW = 100, kDesignH = 200;

// Names roles, not colours. Brush::colorOf looks them up when drawing, so the same tables serve
// every palette.
enum class Ink : unsigned char { Skin, Hair, Shirt, Trousers, Shoes, Eye, Shine, Cheek, Nappy };
enum class Form : unsigned char { Ellipse, RoundedRect, Smile };

// x and y are the part's centre, w and h its full size, and the turn is about that centre.
struct Part {
    Form form;
    Ink ink;
    float x, y, w, h;  // a smile: w across its arc, h its line thickness
    float round = 0;   // corner radius
    float degrees = 0;
    bool outlined = true;
};

constexpr Part oval(Ink ink, float x, float y, float w, float h, float degrees = 0) {
    return {Form::Ellipse, ink, x, y, w, h, 0, degrees, true};
}

constexpr Part box(Ink ink, float x, float y, float w, float h, float round, float degrees = 0) {
    return {Form::RoundedRect, ink, x, y, w, h, round, degrees, true};
}

// Face details and the fringe go without an outline.
constexpr Part plain(Part part) {
    part.outlined = false;
    return part;
}

// Painted top to bottom. The hips span y 21 to 39 and the shirt, drawn last, reaches down to 27,
// so it hides their upper edge; moved earlier, it would be overdrawn.
constexpr Part kChildBody[] = {
    box(Ink::Trousers, -11, 56, 19, 50, 8),  // legs
    box(Ink::Trousers, 11, 56, 19, 50, 8),
    oval(Ink::Shoes, -15, 88, 30, 18),
    oval(Ink::Shoes, 15, 88, 30, 18),
    box(Ink::Trousers, 0, 30, 42, 18, 7),     // hips, under the shirt's hem
    box(Ink::Shirt, -29, -4, 14, 44, 7, 20),  // sleeves
    box(Ink::Shirt, 29, -4, 14, 44, 7, -20),
    oval(Ink::Skin, -37, 18, 15, 15),  // hands
    oval(Ink::Skin, 37, 18, 15, 15),
    box(Ink::Shirt, 0, -4, 44, 62, 14),
};

constexpr Part kBabyBody[] = {
    oval(Ink::Skin, -13, 82, 20, 26),  // chubby legs
    oval(Ink::Skin, 13, 82, 20, 26),
    oval(Ink::Shoes, -15, 94, 22, 11),  // booties
    oval(Ink::Shoes, 15, 94, 22, 11),
    box(Ink::Shirt, -26, 46, 13, 26, 6, 40),  // short sleeves, raised a little
    box(Ink::Shirt, 26, 46, 13, 26, 6, -40),
    oval(Ink::Skin, -34, 56, 13, 13),  // hands
    oval(Ink::Skin, 34, 56, 13, 13),
    box(Ink::Shirt, 0, 48, 46, 38, 16),  // vest
    box(Ink::Nappy, 0, 67, 48, 22, 10),  // nappy over the vest's hem
};

// Each shine must follow the eyes or they would hide it. Both sit 0.04 right of their eye's
// centre, so the light seems to come from one side.
constexpr Part kFace[] = {
    plain(oval(Ink::Eye, -0.36f, -0.05f, 0.26f, 0.36f)),
    plain(oval(Ink::Eye, 0.36f, -0.05f, 0.26f, 0.36f)),
    plain(oval(Ink::Shine, -0.32f, -0.13f, 0.1f, 0.1f)),
    plain(oval(Ink::Shine, 0.40f, -0.13f, 0.1f, 0.1f)),
    plain(oval(Ink::Cheek, -0.62f, 0.3f, 0.3f, 0.2f)),
    plain(oval(Ink::Cheek, 0.62f, 0.3f, 0.3f, 0.2f)),
    {Form::Smile, Ink::Eye, 0, 0.16f, 0.64f, 0.11f, 0, 0, false},
};

// Two radii across, which makes it a circle of radius 1 in head units.
constexpr Part kHead = oval(Ink::Skin, 0, 0, 2, 2);

// Hair drawn behind the head.
constexpr Part kCapBack = oval(Ink::Hair, 0, -0.2f, 2.2f, 2.0f);
constexpr Part kShortBack[] = {kCapBack};
constexpr Part kLongBack[] = {box(Ink::Hair, 0, 0.3f, 2.4f, 2.9f, 0.9f)};
// The bun comes first so that the cap covers its lower part.
constexpr Part kBunBack[] = {oval(Ink::Hair, 0, -1.2f, 0.9f, 0.8f), kCapBack};
constexpr Part kPigtailsBack[] = {
    oval(Ink::Hair, -1.15f, -0.05f, 0.8f, 0.9f),
    oval(Ink::Hair, 1.15f, -0.05f, 0.8f, 0.9f),
    kCapBack,
};

// Hair drawn over the forehead.
constexpr Part kFringeOnly[] = {plain(oval(Ink::Hair, 0.08f, -0.7f, 1.8f, 0.7f, -8))};
constexpr Part kCurls[] = {
    oval(Ink::Hair, -0.88f, -0.3f, 0.62f, 0.62f), oval(Ink::Hair, -0.72f, -0.72f, 0.66f, 0.66f),
    oval(Ink::Hair, -0.3f, -0.95f, 0.7f, 0.7f),   oval(Ink::Hair, 0.3f, -0.95f, 0.7f, 0.7f),
    oval(Ink::Hair, 0.72f, -0.72f, 0.66f, 0.66f), oval(Ink::Hair, 0.88f, -0.3f, 0.62f, 0.62f),
};
constexpr Part kTuft[] = {
    oval(Ink::Hair, -0.16f, -0.98f, 0.3f, 0.34f, -30),
    oval(Ink::Hair, 0.1f, -1.02f, 0.34f, 0.4f, 20),
};

struct Layout {
    std::span<const Part> body;
    Vec2 head;
    float headRadius;
};

// Head and body overlap to leave no gap at the neck: the child's head ends at -62 + 30 = -32 while
// the shirt starts at -35, and the baby's ends at 34 with the vest starting at 29.
constexpr Layout kChild{kChildBody, {0, -62}, 30};
constexpr Layout kBaby{kBabyBody, {0, 6}, 28};

// Short hair on a baby has nothing behind the head; hairInFront gives it a tuft instead. Curly
// hair borrows the short cap to fill the space behind its curls.
std::span<const Part> hairBehind(HairStyle style, bool baby) {
    switch (style) {
        case HairStyle::Short:
            return baby ? std::span<const Part>{} : kShortBack;
        case HairStyle::Long:
            return kLongBack;
        case HairStyle::Curly:
            return kShortBack;
        case HairStyle::Bun:
            return kBunBack;
        case HairStyle::Pigtails:
            return kPigtailsBack;
        case HairStyle::Bald:
            return {};
    }
    return {};
}

std::span<const Part> hairInFront(HairStyle style, bool baby) {
    switch (style) {
        case HairStyle::Short:
            return baby ? std::span<const Part>{kTuft} : kFringeOnly;
        case HairStyle::Curly:
            return kCurls;
        case HairStyle::Long:
        case HairStyle::Bun:
        case HairStyle::Pigtails:
            return kFringeOnly;
        case HairStyle::Bald:
            return {};
    }
    return {};
}

// Blends from a at t = 0 to b at t = 1, but keeps a's alpha.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// Everything a part needs besides its own numbers.
struct Brush {
    // These references point at the caller's objects, so a brush must not outlive the addFigure
    // call that builds it.
    Mesh& mesh;
    std::vector<Vec2>& ring;
    std::vector<Vec2>& edge;
    const FigurePalette& palette;
    const Placement& at;
    Affine screen;  // box pixels to screen
    float pixelScale;
    SDL_Color outline;
    float outlineWidth;  // 0: none

    SDL_Color ink(Ink ink) const { return toSdlColor(colorOf(ink), at.tint, at.opacity); }

    Color colorOf(Ink ink) const {
        switch (ink) {
            case Ink::Skin:
                return palette.skin;
            case Ink::Hair:
                return palette.hair;
            case Ink::Shirt:
                return palette.shirt;
            case Ink::Trousers:
                return palette.trousers;
            case Ink::Shoes:
                return palette.shoes;
            case Ink::Eye:
                return {0.13f, 0.10f, 0.16f};
            case Ink::Shine:
                return {1, 1, 1};
            case Ink::Cheek:
                // Halfway from the skin to pink, so the cheeks follow whatever skin colour the
                // palette has.
                return mix(palette.skin, {1.0f, 0.45f, 0.55f}, 0.5f);
            case Ink::Nappy:
                return {0.98f, 0.98f, 0.96f};
        }
        return {};
    }
};

// Takes the longer of the two axes, so a curve under uneven scaling gets enough segments for its
// more stretched direction.
float scaleOf(const Affine& xf) {
    return std::max(std::hypot(xf.a, xf.c), std::hypot(xf.b, xf.d));
}

void transformAll(std::vector<Vec2>& points, const Affine& xf) {
    for (Vec2& p : points) p = xf.apply(p);
}

// Builds the mouth as the band between two arcs over the same angles. A width of 0.64 and a
// thickness of 0.11 give radii of 0.265 and 0.375. The shared segment count keeps the arcs' points
// in step.
void addSmile(Brush& brush, const Part& part, const Affine& toBox) {
    const float r = part.w * 0.5f, half = part.h * 0.5f;
    // The arc covers 130 of 360 degrees, so a third of the count will do, with 6 as the least to
    // keep small mouths curved.
    const int segments = std::max(6, curveSegments(r * scaleOf(toBox) * brush.pixelScale) / 3);
    brush.ring.clear();
    brush.edge.clear();
    appendArc(brush.ring, r - half, 25, 155, segments);
    appendArc(brush.edge, r + half, 25, 155, segments);
    transformAll(brush.ring, toBox);
    transformAll(brush.edge, toBox);
    brush.mesh.addBand(brush.ring, brush.edge, false, brush.ink(part.ink), brush.screen);
}

// `space` maps the part's own numbers to box pixels.
void addPart(Brush& brush, const Part& part, const Affine& space) {
    // The scale here is 1 because w and h go straight into the ring; only `space` resizes the
    // part.
    const Affine toBox = space * Affine::place({part.x, part.y}, part.degrees, {1, 1});
    if (part.form == Form::Smile) return addSmile(brush, part, toBox);
    // Detail is chosen for the final size on screen: a head radius of 30 box pixels at a pixel
    // scale of 2 counts as 60.
    const float partScale = scaleOf(toBox) * brush.pixelScale;
    brush.ring.clear();
    if (part.form == Form::Ellipse) {
        appendEllipse(brush.ring, part.w, part.h, partScale);
    } else {
        appendRoundedRect(brush.ring, part.w, part.h, part.round, partScale);
    }
    transformAll(brush.ring, toBox);
    // Ovals and rounded boxes are convex, so a fan from the centre fills them without folds.
    const Vec2 centre = toBox.apply({0, 0});
    if (part.outlined && brush.outlineWidth > 0) {
        brush.edge.clear();
        // The ring is widened after its move to box pixels, so the outline is equally thick on
        // body and head although their tables use different units. The larger fan is painted first
        // and the fill then covers all but its rim.
        offsetRing(brush.ring, brush.outlineWidth, brush.edge);
        brush.mesh.addFan(brush.edge, centre, brush.outline, brush.screen);
    }
    brush.mesh.addFan(brush.ring, centre, brush.ink(part.ink), brush.screen);
}

void addParts(Brush& brush, std::span<const Part> parts, const Affine& space) {
    for (const Part& part : parts) addPart(brush, part, space);
}

}  // namespace

// `ring` and `edge` are the caller's buffers, lent to save allocations; their contents are
// overwritten. A shape without a positive width and height draws nothing.
void addFigure(Mesh& mesh, std::vector<Vec2>& ring, std::vector<Vec2>& edge, const ShapeDef& shape,
               const Placement& at) {
    if (shape.w <= 0 || shape.h <= 0) return;
    const FigurePalette& palette = shape.palette;
    const Layout& layout = palette.baby ? kBaby : kChild;
    const bool outlined = hasOutline(shape);
    Brush brush{mesh,
                ring,
                edge,
                palette,
                at,
                Affine::place(at.at, at.degrees, at.scale),
                std::max(std::abs(at.scale.x), std::abs(at.scale.y)),
                toSdlColor(shape.outline.value_or(Color{}), at.tint, at.opacity),
                outlined ? shape.outlineWidth : 0.0f};

    // Stretches the design box to the shape, each axis on its own: a 50 x 200 shape halves all x
    // values and keeps y.
    const Affine design{shape.w / kDesignW, 0, 0, shape.h / kDesignH, 0, 0};
    // Right to left: head radii grow to design units and move to the head's place, then the design
    // scale applies. A child's eye at -0.36 lands at -10.8.
    const Affine head =
        design * Affine::place(layout.head, 0, {layout.headRadius, layout.headRadius});
    addParts(brush, layout.body, design);
    // Hair behind the head still comes after the body, so long hair falls over the shoulders.
    addParts(brush, hairBehind(palette.hairStyle, palette.baby), head);
    addPart(brush, kHead, head);
    addParts(brush, kFace, head);
    addParts(brush, hairInFront(palette.hairStyle, palette.baby), head);
}

// Uses the layout and scaling of addFigure, so it must change along with them. The result is in
// box pixels from the shape's centre, before placement: a child of 50 x 100 gives (0, -31).
Vec2 figureHeadCentre(const ShapeDef& shape) {
    const Layout& layout = shape.palette.baby ? kBaby : kChild;
    return {layout.head.x * shape.w / kDesignW, layout.head.y * shape.h / kDesignH};
}

}  // namespace engine
