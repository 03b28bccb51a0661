#pragma once
// Shape boundaries as closed point rings around the origin (pixels, y down).
// Every filled shape is a fan or a band over one of these rings.

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Segments for a full turn of a curve that is `radius` pixels on screen, so the
// chords stay within a third of a pixel of the true curve.
int curveSegments(float radius);

void appendRect(std::vector<Vec2>& ring, float w, float h);
void appendRoundedRect(std::vector<Vec2>& ring, float w, float h, float radius, float pixelScale);
void appendEllipse(std::vector<Vec2>& ring, float w, float h, float pixelScale);
void appendStar(std::vector<Vec2>& ring, float w, float h, int points, float innerRatio);
void appendHeart(std::vector<Vec2>& ring, float w, float h, float pixelScale);

// An open arc of radius r from `fromDeg` to `toDeg` (0 = +x, 90 = down) in
// `segments` steps, so two arcs of different radii pair up point by point.
void appendArc(std::vector<Vec2>& line, float r, float fromDeg, float toDeg, int segments);

// Moves each point of a closed ring outward by `width` (inward when negative),
// mitred at corners; very sharp corners are cut short instead of spiking.
void offsetRing(std::span<const Vec2> ring, float width, std::vector<Vec2>& out);

}  // namespace engine
