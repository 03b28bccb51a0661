/*
 * Gives the render tests readable failure output, tolerant colour checks, scans over a target's
 * pixels and a temporary folder. The scans read the target one pixel at a time and judge each
 * colour through a predicate or through sameRgb, which itself rests on near. TempFolder names its
 * folder after the running test, so it has to be created while a test is running. The printers sit
 * in the namespace of the types they print, because GoogleTest finds them by argument-dependent
 * lookup.
 */
#pragma once
// Shared by the render tests: colour comparison, log capture, pixel scans.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/offscreen.h"
#include "engine/render/shape.h"
#include "tests/support/log_capture.h"

namespace engine {

inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "{" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << "}";
}

inline void PrintTo(ShapeKind kind, std::ostream* os) {
    *os << shapeKindName(kind);
}

inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

// Within rounding of 8-bit channels and one blend step.
inline bool near(Color a, Color b, float tolerance = 2.5f / 255.0f) {
    // The default tolerance accepts a difference of two 8-bit steps in a channel and rejects
    // three. Every channel must pass, alpha included.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline bool sameRgb(Color a, Color b, float tolerance = 2.5f / 255.0f) {
    // Both alphas are replaced by 1, so a difference in opacity alone never counts.
    return near({a.r, a.g, a.b, 1}, {b.r, b.g, b.b, 1}, tolerance);
}

// Counts the pixels of the target for which `test` holds.
inline int countPixels(const OffscreenTarget& target, const std::function<bool(Color)>& test) {
    int count = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) count += test(target.readPixel(x, y)) ? 1 : 0;
    }
    return count;
}

struct PixelBounds {
    // With inclusive edges a single pixel has left == right and a width of 1. The default values
    // give a width and height of 0.
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; right < left when empty
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The smallest box holding every pixel that differs from `background`.
inline PixelBounds drawnBounds(const OffscreenTarget& target, Color background) {
    // The box starts inside out, so the first differing pixel sets all four edges through min and
    // max. If no pixel differs, right stays -1 and empty() holds.
    PixelBounds b{target.width(), target.height(), -1, -1};
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            if (sameRgb(target.readPixel(x, y), background)) continue;
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x);
            b.bottom = std::max(b.bottom, y);
        }
    }
    return b;
}

using testkit::LogCapture;

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // GoogleTest returns null here when no test is running, so a static or global TempFolder
        // would crash.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random suffix keeps apart two folders of one test and runs of the same test in
        // parallel.
        std::string name = std::string("render_") + test->test_suite_name() + "_" + test->name() +
                           "_" + std::to_string(std::random_device{}());
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised test names
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would share the path, and whichever object died first would delete the folder under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

}  // namespace engine
