// One 1280 x 720 frame of a busy scene through the software renderer: about
// 200 mixed shapes, 18 figures (two of them fading) and a few labels, drawn by the
// bare painter and as a scene by the scene drawer.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/scene_drawer.h"

namespace {

using engine::Color;
using engine::HairStyle;
using engine::Placement;
using engine::ShapeDef;
using engine::ShapeKind;

// One entry of the frame, in screen pixels, used by both benchmarks.
struct Item {
    ShapeDef shape;
    Placement at;
};

// A fixed sequence, so every run draws the same frame.
class Dice {
public:
    float next(float low, float high) {
        // A linear congruential step; unsigned overflow wraps, as it needs to.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The top 24 bits are used because the low bits of such a generator are the weakest. A
        // float holds 24 bits exactly, so unit runs from 0 up to, but not including, 1.
        const float unit = static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
        return low + (high - low) * unit;
    }
    // Taking off 0.001 keeps rounding from ever reaching count: pick(6) scales to less than 6 and
    // truncates to 0 to 5.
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

// Makes 200 items: 1 ground, 177 shapes, 18 figures and 4 labels. The dice start afresh on each
// call, so both benchmarks get the same list. The painter draws in list order, which puts the
// ground at the back and the labels in front.
std::vector<Item> busyScene() {
    Dice dice;
    std::vector<Item> items;
    items.push_back({{.kind = ShapeKind::Rect, .w = 1280, .h = 180, .fill = {0.45f, 0.8f, 0.35f}},
                     {.at = {640, 630}}});
    constexpr ShapeKind kinds[] = {ShapeKind::Rect, ShapeKind::RoundedRect, ShapeKind::Ellipse,
                                   ShapeKind::Star, ShapeKind::Heart};
    for (int i = 0; i < 177; ++i) {
        const float size = dice.next(24, 110);
        // Braced initialisers are evaluated from left to right, so the dice are thrown in a fixed
        // order here and in the placement below. Passing the throws as arguments of an ordinary
        // function call would leave their order to the compiler and could change the picture.
        ShapeDef shape{.kind = kinds[i % 5],
                       .w = size,
                       .h = size * dice.next(0.6f, 1.2f),
                       .fill = kBright[dice.pick(6)],
                       .outline = kInk,
                       .outlineWidth = 3};
        // Every tenth shape, 18 in all, is partly transparent, so blending is part of the load.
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
        // The remainders mix the variants: each hair style appears three times, figures 3, 7, 11
        // and 15 are babies, and 4 and 13 are the fading ones. The x positions run from 60 to
        // 1216, inside the 1280 pixel frame.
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
        // SDL may queue drawing commands; the flush makes it carry them out inside the timed
        // frame, not at some later point.
        SDL_RenderFlush(target.renderer());
    };
    frame();  // labels are rasterised once, outside the timing
    for (auto _ : state) frame();
    state.counters["shapes"] = static_cast<double>(scene.size());
}

// Measures by wall clock and reports the aggregates of nine repetitions, so one disturbed run
// shows up as spread.
BENCHMARK(BM_BusyFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The items as objects under the stand-in camera, scaled so a shape unit is a pixel.
class BusySceneSource : public engine::SceneSource {
public:
    // Ignores the requested name, so any scene that is loaded is the busy one.
    std::shared_ptr<const engine::PreparedScene> prepare(std::string_view, std::string&) override {
        return std::make_shared<Prepared>();
    }

private:
    struct Prepared : engine::PreparedScene {
        void build(engine::Runtime& rt, engine::Scene& scene) const override {
            const engine::View view;
            // The world size of one pixel. Used as the scale, it makes a shape 70 units wide cover
            // 70 pixels, as in the bare painter's frame.
            const float unit = 1 / view.pixelsPerUnit();
            std::vector<engine::GameObject*> made;
            for (const Item& item : busyScene()) {
                engine::GameObject& o = rt.newObject("item", scene, nullptr);
                o.transform().setLocalPosition(view.screenToWorld(item.at.at, 10));
                o.transform().setLocalRotation(-item.at.degrees);
                o.transform().setLocalScale({unit, unit, 1});
                auto& sprite = o.addComponent<engine::SpriteRenderer>();
                sprite.shape = item.shape;
                // The placement's opacity travels as the sprite's alpha.
                sprite.color = {1, 1, 1, item.at.opacity};
                made.push_back(&o);
            }
            // Woken in one go, after every object has its place, shape and colour.
            rt.wake(made);
        }
    };
};

// `moving`: every object moves a pixel a frame, as in a busy game; shapes keep their
// pictures because only their positions change.
void BM_BusyScene(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    engine::OffscreenTarget target{1280, 720};
    // Declared before the runtime, which is given a pointer to it, so that it is destroyed after
    // the runtime.
    BusySceneSource source;
    engine::Runtime rt;
    rt.setSceneSource(&source);
    rt.loadNow("busy");
    engine::SceneDrawer drawer{target.renderer()};
    // One pixel in world units.
    float step = 1 / engine::View{}.pixelsPerUnit();
    const auto frame = [&] {
        if (moving) {
            rt.forEachObject([&](engine::GameObject& o) {
                o.transform().setLocalPosition(o.transform().localPosition() +
                                               engine::Vec3{step, 0, 0});
            });
            // The direction flips after each frame, so objects go one pixel right and then back.
            // However many iterations run, nothing drifts out of view and the load stays the same.
            step = -step;
        }
        drawer.drawFrame(rt, {});
        SDL_RenderFlush(target.renderer());
    };
    frame();  // the pictures and labels are made once, outside the timing
    for (auto _ : state) frame();
    // Shows how many pictures the drawer's cache holds at the end, to set beside the number of
    // items.
    state.counters["pictures"] = static_cast<double>(drawer.cache().size());
}

// Runs twice: 0 keeps the objects still, 1 moves them.
BENCHMARK(BM_BusyScene)
    ->ArgName("moving")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
