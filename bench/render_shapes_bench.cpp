// One 1280 x 720 frame of a busy scene through the software renderer: about
// 200 mixed shapes, 18 figures (two of them fading) and a few labels.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/offscreen.h"
#include "engine/render/painter.h"

namespace {

using engine::Color;
using engine::HairStyle;
using engine::Placement;
using engine::ShapeDef;
using engine::ShapeKind;

struct Item {
    ShapeDef shape;
    Placement at;
};

// A fixed sequence, so every run draws the same frame.
class Dice {
public:
    float next(float low, float high) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        const float unit = static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
        return low + (high - low) * unit;
    }
    int pick(int count) { return static_cast<int>(next(0, static_cast<float>(count) - 0.001f)); }

private:
    std::uint64_t state_ = 42;
};

constexpr std::array<Color, 6> kBright{{{1, 0.3f, 0.3f},
                                        {1, 0.75f, 0.1f},
                                        {0.3f, 0.6f, 1},
                                        {0.3f, 0.8f, 0.35f},
                                        {0.6f, 0.4f, 1},
                                        {1, 0.4f, 0.6f}}};
constexpr Color kInk{0.16f, 0.12f, 0.22f};

std::vector<Item> busyScene() {
    Dice dice;
    std::vector<Item> items;
    items.push_back({{.kind = ShapeKind::Rect, .w = 1280, .h = 180, .fill = {0.45f, 0.8f, 0.35f}},
                     {.at = {640, 630}}});
    constexpr ShapeKind kinds[] = {ShapeKind::Rect, ShapeKind::RoundedRect, ShapeKind::Ellipse,
                                   ShapeKind::Star, ShapeKind::Heart};
    for (int i = 0; i < 177; ++i) {
        const float size = dice.next(24, 110);
        ShapeDef shape{.kind = kinds[i % 5],
                       .w = size,
                       .h = size * dice.next(0.6f, 1.2f),
                       .fill = kBright[dice.pick(6)],
                       .outline = kInk,
                       .outlineWidth = 3};
        items.push_back({shape,
                         {.at = {dice.next(0, 1280), dice.next(0, 720)},
                          .degrees = dice.next(-30, 30),
                          .opacity = i % 10 == 0 ? 0.6f : 1.0f}});
    }
    constexpr HairStyle hair[] = {HairStyle::Short, HairStyle::Long,     HairStyle::Curly,
                                  HairStyle::Bun,   HairStyle::Pigtails, HairStyle::Bald};
    for (int i = 0; i < 18; ++i) {
        ShapeDef figure{
            .kind = ShapeKind::Figure, .w = 70, .h = 140, .outline = kInk, .outlineWidth = 2.5f};
        figure.palette.hairStyle = hair[i % 6];
        figure.palette.baby = i % 4 == 3;
        figure.palette.shirt = kBright[i % 6];
        items.push_back({figure,
                         {.at = {60.0f + 68 * i, 560 - 20.0f * (i % 3)},
                          .degrees = i % 5 == 0 ? 10.0f : 0.0f,
                          .opacity = i % 9 == 4 ? 0.7f : 1.0f}});
    }
    const std::array<const char*, 4> labels{"Hello!", "Playhouse", "1 2 3", "Find the star"};
    for (size_t i = 0; i < labels.size(); ++i) {
        items.push_back({{.kind = ShapeKind::Text,
                          .fill = {1, 1, 1},
                          .outline = kInk,
                          .outlineWidth = 3,
                          .text = labels[i],
                          .fontSize = 36},
                         {.at = {200.0f + 290 * static_cast<float>(i), 80.0f + 60 * (i % 2)}}});
    }
    return items;
}

void BM_BusyFrame(benchmark::State& state) {
    engine::OffscreenTarget target{1280, 720};
    engine::Painter painter{target.renderer()};
    const std::vector<Item> scene = busyScene();
    const auto frame = [&] {
        target.clear({0.8f, 0.93f, 1});
        for (const Item& item : scene) painter.draw(item.shape, item.at);
        SDL_RenderFlush(target.renderer());
    };
    frame();  // labels are rasterised once, outside the timing
    for (auto _ : state) frame();
    state.counters["shapes"] = static_cast<double>(scene.size());
}

BENCHMARK(BM_BusyFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
