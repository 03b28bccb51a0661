/*
 * Builds the points of flat shapes around the origin, and moves finished rings inwards or
 * outwards. The append functions add to the buffer without emptying it, so the caller clears it to
 * start a new ring. A ring's closing edge, from last point to first, is implied. offsetRing gives
 * one point per input point in the same order, which lets a band pair the two rings by index.
 */
#include "engine/render/polygons.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMaxChordError = 0.33f;  // pixels
constexpr float kMaxMiter = 3.0f;        // times the offset width

Vec2 normalised(Vec2 v) {
    const float len = v.length();
    // A vector too short to have a direction becomes zero instead of being divided by almost
    // nothing.
    return len > 1e-6f ? v * (1.0f / len) : Vec2{};
}

// The shoelace sum: positive when the points run clockwise on screen, where y points down. A 2x2
// box from appendRect gives 4.
float signedArea(std::span<const Vec2> ring) {
    float area = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// For a clockwise ring, a top edge running right gives (0, -1), which is up and outwards. The
// orientation sign keeps the normal outward for the other winding.
Vec2 edgeNormal(Vec2 from, Vec2 to, float orientation) {
    const Vec2 d = normalised(to - from);
    return Vec2{d.y, -d.x} * orientation;
}

}  // namespace

int curveSegments(float radius) {
    // Tiny, zero and negative radii stop here, which also keeps the acos argument below above 0.5.
    if (radius <= kMaxChordError * 2) return 8;
    // A chord spanning angle s strays r * (1 - cos(s / 2)) from its arc; this solves for the s
    // that reaches the allowed error. Radius 50 gives about 0.23 radians, so 28 segments.
    const float step = 2.0f * std::acos(1.0f - kMaxChordError / radius);
    return std::clamp(static_cast<int>(std::ceil(2.0f * kPi / step)), 8, 256);
}

void appendRect(std::vector<Vec2>& ring, float w, float h) {
    const float x = w * 0.5f, y = h * 0.5f;
    ring.insert(ring.end(), {{-x, -y}, {x, -y}, {x, y}, {-x, y}});
}

void appendRoundedRect(std::vector<Vec2>& ring, float w, float h, float radius, float pixelScale) {
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r * pixelScale < 0.5f) return appendRect(ring, w, h);
    const int perCorner = std::max(2, curveSegments(r * pixelScale) / 4);
    const float x = w * 0.5f - r, y = h * 0.5f - r;
    // The order matches the quarter turns from angle 0, starting at the bottom right on screen.
    // Both ends of each arc are added, so the straight sides appear as the joins between corners.
    const Vec2 centres[4] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= perCorner; ++i) {
            const float t =
                (static_cast<float>(c) + static_cast<float>(i) / perCorner) * kPi * 0.5f;
            ring.push_back(centres[c] + Vec2{std::cos(t), std::sin(t)} * r);
        }
    }
}

void appendEllipse(std::vector<Vec2>& ring, float w, float h, float pixelScale) {
    const int n = curveSegments(std::max(w, h) * 0.5f * pixelScale);
    for (int i = 0; i < n; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        ring.push_back({std::cos(t) * w * 0.5f, std::sin(t) * h * 0.5f});
    }
}

void appendStar(std::vector<Vec2>& ring, float w, float h, int points, float innerRatio) {
    // Tips and inner points alternate, so the ring has 2n points. The lower limit on the ratio
    // keeps inner points off the centre.
    const int n = std::max(points, 2);
    const float inner = std::clamp(innerRatio, 0.05f, 1.0f);
    for (int i = 0; i < 2 * n; ++i) {
        // Starts at the top so a five-point star stands on two legs.
        const float t = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(n);
        const float r = (i % 2 == 0) ? 1.0f : inner;
        ring.push_back({std::cos(t) * r * w * 0.5f, std::sin(t) * r * h * 0.5f});
    }
}

void appendHeart(std::vector<Vec2>& ring, float w, float h, float pixelScale) {
    // The classic heart curve spans x in [-16, 16] and y in [-11.9, 17] (y down);
    // it is star-shaped about the box centre, so a centre fan fills it.
    constexpr float kLeft = -16.0f, kTop = -11.92f, kBottom = 17.0f;
    const int n = curveSegments(std::max(w, h) * 0.5f * pixelScale) + 8;
    const float sx = w / (2.0f * -kLeft), sy = h / (kBottom - kTop);
    // Subtracting the middle puts the box centre at the origin. At t = 0 the curve is at y = -5,
    // the notch; at t = pi it is at 17, the tip, which lands on h / 2.
    const float midY = (kTop + kBottom) * 0.5f;
    for (int i = 0; i < n; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y = -(13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) -
                          std::cos(4 * t));
        ring.push_back({x * sx, (y - midY) * sy});
    }
}

void appendArc(std::vector<Vec2>& line, float r, float fromDeg, float toDeg, int segments) {
    const int n = std::max(segments, 1);
    // Both ends are included, so n segments give n + 1 points. A toDeg below fromDeg runs the arc
    // the other way.
    for (int i = 0; i <= n; ++i) {
        const float deg = fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / n;
        const float t = deg * kPi / 180.0f;
        line.push_back({std::cos(t) * r, std::sin(t) * r});
    }
}

void offsetRing(std::span<const Vec2> ring, float width, std::vector<Vec2>& out) {
    const size_t n = ring.size();
    const float orientation = signedArea(ring) >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = ring[(i + n - 1) % n], here = ring[i], next = ring[(i + 1) % n];
        const Vec2 n0 = edgeNormal(prev, here, orientation);
        const Vec2 n1 = edgeNormal(here, next, orientation);
        const Vec2 mid = normalised(n0 + n1);
        const float cosHalf = mid.x * n1.x + mid.y * n1.y;
        // Moving a corner by 1 / cosHalf shifts both its edges by the full width: at a right angle
        // the factor is about 1.41, so a width of -2 takes (-10, -10) to (-8, -8). The cap stops
        // sharp corners from shooting far out.
        const float miter = std::min(1.0f / std::max(cosHalf, 1e-3f), kMaxMiter);
        out.push_back(here + mid * (width * miter));
    }
}

}  // namespace engine
