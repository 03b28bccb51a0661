/*
 * Cuts a picture into fully opaque rectangles and the strips around them that still need blending.
 * One pass over the pixels records each row's longest opaque run and the extent of its ink. The
 * band search then works on the runs alone, while the ink extents trim the strips so that empty
 * margins are left out. Bands are found largest first but written from top to bottom.
 */
#include "engine/render/opaque_bands.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

namespace {

struct Span {
    int l = 0, r = 0;  // [l, r), empty when r <= l
};
struct Band {
    int top = 0, bottom = 0;  // rows [top, bottom)
    Span span;
};

std::uint32_t alphaOf(std::uint32_t argb) {
    return argb >> 24;
}

// The widest rectangle of opaque runs over contiguous rows in [top, bottom).
Band widest(std::span<const Span> runs, int top, int bottom) {
    // Extends each start row downwards, keeping the columns shared by all rows so far. Runs [0,
    // 100) and [20, 120) share [20, 100), so the two rows give 160 pixels and beat the first row's
    // 100. Only the longest run of a row takes part.
    Band best;
    long bestArea = 0;
    for (int y0 = top; y0 < bottom; ++y0) {
        Span s = runs[static_cast<std::size_t>(y0)];
        for (int y1 = y0; y1 < bottom && s.r > s.l; ++y1) {
            const Span& row = runs[static_cast<std::size_t>(y1)];
            s = {std::max(s.l, row.l), std::min(s.r, row.r)};
            const long area = long{s.r - s.l} * (y1 - y0 + 1);
            if (s.r > s.l && area > bestArea) {
                bestArea = area;
                best = {y0, y1 + 1, s};
            }
        }
    }
    return best;
}

long area(const Band& b) {
    return long{b.span.r - b.span.l} * (b.bottom - b.top);
}

// The biggest bands first: each one found splits the rows left into those above and
// those below it.
void findBands(std::span<const Span> runs, int h, int maxBands, std::vector<Band>& bands) {
    std::array<Span, 16> free{};  // row ranges without a band
    std::size_t frees = 1;
    free[0] = {0, h};
    // A band uses up one range and leaves two, either of which may be empty and then yields area
    // 0. The slots also limit the search, to 14 bands whatever maxBands is.
    while (static_cast<int>(bands.size()) < maxBands && frees < free.size() - 1) {
        Band best;
        std::size_t from = 0;
        for (std::size_t i = 0; i < frees; ++i) {
            const Band b = widest(runs, free[i].l, free[i].r);
            if (area(b) > area(best)) best = b, from = i;
        }
        if (area(best) < kMinOpaqueBand) return;
        bands.push_back(best);
        const Span rows = free[from];
        free[from] = {rows.l, best.top};
        free[frees++] = {best.bottom, rows.r};
    }
}

}  // namespace

int splitOpaque(std::span<const std::uint32_t> pixels, int w, int h, int maxBands,
                std::span<PicturePart> parts) {
    if (w <= 0 || h <= 0 || static_cast<long>(pixels.size()) < long{w} * h) return 0;
    std::vector<Span> runs(static_cast<std::size_t>(h)), ink(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * w;
        Span& longest = runs[static_cast<std::size_t>(y)];
        Span& inked = ink[static_cast<std::size_t>(y)];
        // Starts empty with l at w, so that min takes the first inked pixel; a row without ink
        // keeps r below l.
        inked = {w, 0};
        for (int x = 0; x < w;) {
            if (alphaOf(row[x]) != 0) inked = {std::min(inked.l, x), x + 1};
            if (alphaOf(row[x]) != 255) {
                ++x;
                continue;
            }
            int end = x;
            while (end < w && alphaOf(row[end]) == 255) ++end;
            if (end - x > longest.r - longest.l) longest = {x, end};
            inked = {std::min(inked.l, x), end};
            x = end;
        }
    }
    std::vector<Band> bands;
    findBands(runs, h, maxBands, bands);
    if (bands.empty()) return 0;
    // The walk below goes down the rows. Bands never share one, as each was found inside a range
    // still free.
    std::sort(bands.begin(), bands.end(),
              [](const Band& a, const Band& b) { return a.top < b.top; });

    int count = 0;
    const auto inkOver = [&](int top, int bottom) {
        Span s{w, 0};
        for (int y = top; y < bottom; ++y) {
            const Span& row = ink[static_cast<std::size_t>(y)];
            if (row.r > row.l) s = {std::min(s.l, row.l), std::max(s.r, row.r)};
        }
        return s;
    };
    const auto blend = [&](int l, int top, int r, int bottom) {
        if (r > l && bottom > top)
            parts[static_cast<std::size_t>(count++)] = {{l, top, r - l, bottom - top}, false};
    };
    int y = 0;
    // A band writes at most four parts: the gap above it, its left strip, itself and its right
    // strip. The rest below the last band adds one more.
    for (const Band& band : bands) {
        const Span gap = inkOver(y, band.top);
        blend(gap.l, y, gap.r, band.top);
        const Span around = inkOver(band.top, band.bottom);
        blend(around.l, band.top, band.span.l, band.bottom);
        parts[static_cast<std::size_t>(count++)] = {
            {band.span.l, band.top, band.span.r - band.span.l, band.bottom - band.top}, true};
        blend(band.span.r, band.top, around.r, band.bottom);
        y = band.bottom;
    }
    const Span rest = inkOver(y, h);
    blend(rest.l, y, rest.r, h);
    return count;
}

}  // namespace engine
