/*
 * Turns shape kinds and hair styles into text names and back through two constant tables. Parsing
 * and naming share a table, so a listed value's own name parses back to it, and the parse error
 * builds its list of valid names from the same rows.
 */
#include "engine/render/shape.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// A new kind needs a row here and a larger array size; without a row nameOf gives "?" and parsing
// rejects the name.
constexpr std::array<std::pair<ShapeKind, std::string_view>, 8> kShapeNames{{
    {ShapeKind::Rect, "rect"},
    {ShapeKind::RoundedRect, "rounded_rect"},
    {ShapeKind::Ellipse, "ellipse"},
    {ShapeKind::Star, "star"},
    {ShapeKind::Heart, "heart"},
    {ShapeKind::Figure, "figure"},
    {ShapeKind::Text, "text"},
    {ShapeKind::Texture, "texture"},
}};

constexpr std::array<std::pair<HairStyle, std::string_view>, 6> kHairNames{{
    {HairStyle::Short, "short"},
    {HairStyle::Long, "long"},
    {HairStyle::Curly, "curly"},
    {HairStyle::Bun, "bun"},
    {HairStyle::Pigtails, "pigtails"},
    {HairStyle::Bald, "bald"},
}};

bool isSeparator(char c) {
    return c == '_' || c == '-';
}

// Equal ignoring case and separators: data files are written by hand.
bool looselyEqual(std::string_view a, std::string_view b) {
    // Each side skips separators on its own: for "rounded_rect" against "RoundedRect" only the
    // first cursor steps over the underscore, then both compare r with R.
    size_t i = 0, j = 0;
    while (true) {
        while (i < a.size() && isSeparator(a[i])) ++i;
        while (j < b.size() && isSeparator(b[j])) ++j;
        // Trailing separators are already skipped here, so "star_" equals "star", while "stars"
        // has a letter left over and does not.
        if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
        // tolower is undefined for negative values other than EOF, so bytes above 127 must become
        // unsigned first.
        const auto ca = std::tolower(static_cast<unsigned char>(a[i++]));
        const auto cb = std::tolower(static_cast<unsigned char>(b[j++]));
        if (ca != cb) return false;
    }
}

template <class Enum, size_t N>
Enum parseName(const std::array<std::pair<Enum, std::string_view>, N>& names, std::string_view what,
               std::string_view name) {
    for (const auto& [value, text] : names) {
        if (looselyEqual(name, text)) return value;
    }
    std::string message = "unknown " + std::string(what) + " '" + std::string(name) + "'; valid: ";
    for (size_t i = 0; i < N; ++i) {
        if (i > 0) message += ", ";
        message += names[i].second;
    }
    throw std::invalid_argument(message);
}

template <class Enum, size_t N>
std::string_view nameOf(const std::array<std::pair<Enum, std::string_view>, N>& names, Enum value) {
    for (const auto& [v, text] : names) {
        if (v == value) return text;
    }
    return "?";
}

}  // namespace

std::string_view shapeKindName(ShapeKind kind) {
    return nameOf(kShapeNames, kind);
}
std::string_view hairStyleName(HairStyle style) {
    return nameOf(kHairNames, style);
}

ShapeKind parseShapeKind(std::string_view name) {
    return parseName(kShapeNames, "shape kind", name);
}

HairStyle parseHairStyle(std::string_view name) {
    return parseName(kHairNames, "hair style", name);
}

}  // namespace engine
