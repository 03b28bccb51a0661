// Particle systems in a running scene: bursts, emitting and stopping, the cone and
// gravity, the fixed pool, repeatable runs, busy, and drawing.

#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "tests/engine/render/animation_test_support.h"

namespace enginetest {
namespace {

// Drives particle emitters through a loaded scene in fixed time steps and checks the counts,
// positions, velocities and colours that result. A case passes a list of these specs to
// loadEmitters, which creates one object per spec and runs its setup on the new ParticleSystem
// while the scene is being built, so the fields are set before the first burst is checked.
// Afterwards the cases reach an emitter by its object's name, so names within a case must differ.
// Expected values follow from rate, speed or lifetime multiplied by the time stepped, so changing
// a step count means working out the numbers again.
struct EmitterSpec {
    std::string name;
    Vec3 at{};
    std::function<void(ParticleSystem&)> setup;
    float rotation = 0;
};

class ParticlesTest : public AnimationTest {
protected:
    // The callback holds its own copy of the specs, so it does not depend on the caller's list,
    // and a case can load the same list twice. Each setup is called without a check, so every spec
    // must supply one.
    void loadEmitters(std::vector<EmitterSpec> specs) {
        load([specs](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
            for (const EmitterSpec& emitter : specs) {
                GameObject& o = r.newObject(emitter.name, s, nullptr);
                o.transform().setLocalPosition(emitter.at);
                o.transform().setLocalRotation(emitter.rotation);
                emitter.setup(o.addComponent<ParticleSystem>());
                made.push_back(&o);
            }
        });
    }
    // The result is used unchecked, so the name must be one the case has loaded. Passing true lets
    // the lookup reach an object that has been switched off, which the busy test relies on after
    // setActive(false).
    ParticleSystem& emitter(std::string_view name) {
        return rt.findObject(name, true)->getComponent<ParticleSystem>();
    }
    // Returns copies, so the values can still be compared after another scene has been loaded.
    std::vector<Vec3> positions(std::string_view name) {
        std::vector<Vec3> out;
        for (const auto& p : emitter(name).particles()) out.push_back(p.position);
        return out;
    }
};

// A burst of `count` and nothing after, unless the case asks.
std::function<void(ParticleSystem&)> burstOf(int count,
                                             std::function<void(ParticleSystem&)> more = {}) {
    // The extra setup runs last, so it can override the burst and the zero rate. Left out, it is
    // an empty function, which must be tested before the call.
    return [count, more](ParticleSystem& p) {
        p.burst = count;
        p.rate = 0;
        if (more) more(p);
    };
}

TEST_F(ParticlesTest, PlayThrowsItsBurstAtOnceFromTheEmitter) {
    loadEmitters(
        {{"Eager", {3, 1, 0}, burstOf(12)},
         {"Quiet", {0, 0, 0}, burstOf(4, [](ParticleSystem& p) { p.playOnAwake = false; })}});
    EXPECT_EQ(emitter("Eager").aliveCount(), 12);
    // No step has run since the load, so the particles are still exactly at the emitter and need
    // no tolerance.
    for (const auto& p : emitter("Eager").particles()) EXPECT_EQ(p.position, (Vec3{3, 1, 0}));
    EXPECT_EQ(emitter("Quiet").aliveCount(), 0);
    EXPECT_FALSE(emitter("Quiet").isEmitting());

    // The burst comes from play() itself: the four particles are counted without a step in
    // between.
    emitter("Quiet").play();
    EXPECT_TRUE(emitter("Quiet").isEmitting());
    EXPECT_EQ(emitter("Quiet").aliveCount(), 4);
}

TEST_F(ParticlesTest, ParticlesFlyInTheConeAroundTheObjectsUpFallAndStayInTheWorld) {
    auto straight = burstOf(1, [](ParticleSystem& p) {
        p.spread = 0;
        p.speed = 2;
    });
    auto falling = burstOf(1, [](ParticleSystem& p) {
        p.spread = 0;
        p.speed = 2;
        p.gravity = 4;
    });
    auto fan = burstOf(50, [](ParticleSystem& p) { p.spread = 90; });
    // Turning the object by -90 degrees points its up along +x. At speed 2 for 4 x 0.125 = 0.5
    // seconds, its particle ends at x = 1, y = 0.
    loadEmitters({{"Right", {}, straight, -90}, {"Falling", {}, falling}, {"Fan", {}, fan}});
    const Vec2 firstFan = emitter("Fan").particles()[0].velocity;
    // Particles keep world positions. If they followed their object, this one would end near (11,
    // 10) instead of (1, 0).
    rt.findObject("Right")->transform().setPosition({10, 10, 0});  // born already: unaffected
    step(0.125, 4);

    const Vec3 right = emitter("Right").particles()[0].position;
    EXPECT_NEAR(right.x, 1, 1e-5);
    EXPECT_NEAR(right.y, 0, 1e-5);
    const auto& fell = emitter("Falling").particles()[0];
    EXPECT_NEAR(fell.velocity.y, 0, 1e-5);  // 2 up, less 4 per second for half a second
    EXPECT_LT(fell.position.y, 1);          // below where it would be without gravity
    for (const auto& p : emitter("Fan").particles()) {
        // With x passed before y, the angle is measured from straight up: (0, 1) gives 0 degrees
        // and (1, 1) gives 45.
        const float degrees = std::atan2(p.velocity.x, p.velocity.y) * 180 / 3.14159265f;
        // Spread is the full width of the cone, so 90 allows 45 degrees to either side; the extra
        // 0.001 absorbs rounding.
        EXPECT_LE(std::abs(degrees), 45.001f);
    }
    EXPECT_NE(emitter("Fan").particles()[1].velocity, firstFan);  // scattered, not all one way
}

TEST_F(ParticlesTest, StopLetsTheLivingLiveOutTheirLifeAndFade) {
    loadEmitters({{"Sparkle", {}, [](ParticleSystem& p) {
                       p.rate = 20;
                       p.lifetime = 1;
                       p.color = {1, 0, 0, 1};
                   }}});
    ParticleSystem& sparkle = emitter("Sparkle");
    step(0.125, 4);
    // 20 per second for half a second gives 10, and with a lifetime of 1 second none has died yet.
    EXPECT_EQ(sparkle.aliveCount(), 10);
    sparkle.stop();
    EXPECT_FALSE(sparkle.isEmitting());

    int last = sparkle.aliveCount();
    float youngestAlpha = 1;
    // Seven steps take 0.875 seconds, less than one lifetime, so the particles born just before
    // the stop are still alive at the end.
    for (int i = 0; i < 7; ++i) {
        step(0.125);
        EXPECT_LE(sparkle.aliveCount(), last);
        last = sparkle.aliveCount();
        float alpha = 0;  // of the youngest
        // Alpha falls with age, so the largest alpha belongs to the youngest particle, wherever it
        // sits in the list.
        for (const auto& p : sparkle.particles()) alpha = std::max(alpha, sparkle.colorAt(p.age).a);
        EXPECT_LT(alpha, youngestAlpha);
        youngestAlpha = alpha;
    }
    EXPECT_GT(sparkle.aliveCount(), 0);
    EXPECT_TRUE(system.busy());
    // This brings the time since the stop to 1.125 seconds, longer than any particle's life.
    step(0.125, 2);
    EXPECT_EQ(sparkle.aliveCount(), 0);
    EXPECT_FALSE(system.busy());
}

TEST_F(ParticlesTest, ColoursFadeToTheEndColourOrToTheStartColourSeeThrough) {
    loadEmitters({{"Plain",
                   {},
                   [](ParticleSystem& p) {
                       p.color = {1, 0, 0, 1};
                   }},
                  {"Ending", {}, [](ParticleSystem& p) {
                       p.color = {1, 0, 0, 1};
                       p.endColor = {0, 0, 1, 1};
                       p.lifetime = 2;
                   }}});
    EXPECT_EQ(emitter("Plain").colorAt(0), (Color{1, 0, 0, 1}));
    // colorAt takes an age in seconds. No lifetime is set here, and half the alpha at 0.5 means
    // the default is one second.
    EXPECT_EQ(emitter("Plain").colorAt(0.5f), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(emitter("Plain").colorAt(1), (Color{1, 0, 0, 0}));
    // Age 1 of a lifetime of 2 is halfway, so red falls from 1 to 0.5 while blue rises from 0 to
    // 0.5 and alpha stays 1.
    EXPECT_EQ(emitter("Ending").colorAt(1), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSamePositionsAndARunRepeatsExactly) {
    auto spray = [](int seed) {
        return [seed](ParticleSystem& p) {
            p.rate = 30;
            p.spread = 360;
            p.gravity = 1;
            p.seed = seed;
        };
    };
    const std::vector<EmitterSpec> specs = {{"A", {0, 0, 0}, spray(7)},
                                            {"B", {5, 0, 0}, spray(7)},
                                            {"C", {-5, 0, 0}, spray(8)},
                                            {"D", {0, 3, 0}, spray(0)}};
    loadEmitters(specs);
    step(0.1, 10);
    const auto a = positions("A"), b = positions("B"), c = positions("C"), d = positions("D");
    // These two checks end the test on failure, because the code below indexes b by a's size and
    // reads the first element.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Taking off B's offset of 5 leaves the path from the emitter. The tolerance is there
        // because floats round differently around 5 than around 0.
        EXPECT_NEAR(b[i].x - 5, a[i].x, 1e-4);
        EXPECT_NEAR(b[i].y, a[i].y, 1e-4);
    }
    EXPECT_NE(c[0].x + 5, a[0].x);

    loadEmitters(specs);  // a fresh scene, as a second headless run would have
    step(0.1, 10);
    // The same arithmetic runs again from the same start, so the comparison is exact rather than
    // near.
    EXPECT_EQ(positions("A"), a);
    EXPECT_EQ(positions("D"), d);  // seeded from its path
}

TEST_F(ParticlesTest, ThePoolIsFixedAndNeverOverflows) {
    loadEmitters({{"Full", {}, [](ParticleSystem& p) {
                       // The burst asks for 20 and is cut to the 5 places. The lifetime of 10
                       // outlasts the one second stepped below, so no place comes free while the
                       // rate keeps asking for more.
                       p.maxParticles = 5;
                       p.burst = 20;
                       p.rate = 100;
                       p.lifetime = 10;
                   }}});
    ParticleSystem& full = emitter("Full");
    EXPECT_EQ(full.aliveCount(), 5);
    // An unchanged address at the end shows that the particle storage was never reallocated.
    const auto* storage = full.particles().data();
    for (int i = 0; i < 30; ++i) {
        step(1.0 / 30);
        EXPECT_LE(full.aliveCount(), 5);
    }
    EXPECT_EQ(full.particles().data(), storage);
}

TEST_F(ParticlesTest, AnEmitterThatDoesNotLoopStopsAfterItsDuration) {
    loadEmitters({{"Puff", {}, [](ParticleSystem& p) {
                       p.rate = 10;
                       p.loop = false;
                       p.duration = 0.5f;
                       p.lifetime = 10;
                   }}});
    // 0.375 seconds is still inside the duration of 0.5; the next five steps bring the total to 1
    // second.
    step(0.125, 3);
    EXPECT_TRUE(emitter("Puff").isEmitting());
    step(0.125, 5);
    EXPECT_FALSE(emitter("Puff").isEmitting());
    // 10 per second for 0.5 seconds gives 5. An emitter that kept going would have reached 10, and
    // the long lifetime keeps every particle countable.
    EXPECT_EQ(emitter("Puff").aliveCount(), 5);
}

TEST_F(ParticlesTest, BusyOnlyWhileParticlesAreAlive) {
    loadEmitters({{"Short", {}, burstOf(3, [](ParticleSystem& p) { p.lifetime = 0.5f; })},
                  {"Long", {}, burstOf(3, [](ParticleSystem& p) { p.playOnAwake = false; })}});
    EXPECT_TRUE(system.busy());
    // Two steps of 0.25 make exactly the lifetime of 0.5, so a particle is gone once its age
    // reaches its lifetime, not only when it passes it.
    step(0.25, 2);
    EXPECT_FALSE(system.busy());  // still emitting at rate 0: nothing moves

    emitter("Long").play();
    EXPECT_TRUE(system.busy());
    rt.findObject("Long")->setActive(false);  // particles go with their emitter
    EXPECT_EQ(emitter("Long").aliveCount(), 0);
    EXPECT_FALSE(system.busy());
}

TEST_F(ParticlesTest, DrawsEachParticleInItsColourWhereTheViewSeesIt) {
    loadEmitters({{"Dot", {2, 1, 0}, burstOf(1, [](ParticleSystem& p) {
                       p.speed = 0;
                       p.size = 0.5f;
                       p.shape = ShapeKind::Rect;
                       p.color = kRed;
                   })}});
    OffscreenTarget target;
    Painter painter(target.renderer());
    const View view;  // 72 pixels to the unit, (0, 0) at the centre of the screen
    target.clear(kWhite);
    emitter("Dot").draw(painter, view);
    // World (2, 1) lands at 640 + 2 x 72 = 784 across and 360 - 72 = 288 down, since screen y
    // grows downwards.
    EXPECT_TRUE(near(target.readPixel(784, 288), kRed));
    // A size of 0.5 is the whole side, 36 pixels, so the square ends 18 pixels from its centre and
    // 20 is outside.
    EXPECT_TRUE(near(target.readPixel(784 + 20, 288), kWhite));
    EXPECT_TRUE(near(target.readPixel(640, 360), kWhite));

    step(0.5);  // half its life: half see-through
    target.clear(kWhite);
    emitter("Dot").draw(painter, view);
    // Red at half alpha over white leaves red at 1 and the other channels at 0.5. The tolerance is
    // a little wider than the default.
    EXPECT_TRUE(near(target.readPixel(784, 288), {1, 0.5f, 0.5f, 1}, 3.5f / 255));
}

}  // namespace
}  // namespace enginetest
