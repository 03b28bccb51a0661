#pragma once
// Little shapes thrown from an object: sparkles, confetti, bubbles. Particles live in the
// world once born (they do not follow the emitter), fly in a cone around the object's up
// direction, fall with gravity and fade from `color` to `endColor` over their life. Each
// emitter has a fixed pool and its own seeded generator, so a headless run repeats exactly.
// The drawing system calls draw() for each active emitter in hierarchy order.

#include <span>
#include <vector>

#include "engine/core/describe.h"
#include "engine/render/animation_system.h"
#include "engine/render/seeded_random.h"
#include "engine/render/shape.h"

namespace engine {

class Painter;
struct View;

class ParticleSystem : public Described<ParticleSystem, Animated> {
public:
    static constexpr const char* kTypeName = "ParticleSystem";
    static void describe(TypeBuilder<ParticleSystem>& t);

    struct Particle {
        Vec3 position;  // world
        Vec2 velocity;  // world units per second
        float age = 0;  // seconds
    };

    float rate = 10;     // particles per second while emitting
    int burst = 0;       // particles thrown at once by play()
    float lifetime = 1;  // seconds
    float speed = 2;     // world units per second
    float spread = 30;   // degrees: the width of the cone around the object's up
    float gravity = 0;   // world units per second squared, downwards
    float size = 0.2f;   // world units across
    Color color{1, 1, 1, 1};
    Color endColor{0, 0, 0, -1};  // alpha below 0: the start colour, faded out
    ShapeKind shape = ShapeKind::Ellipse;
    bool playOnAwake = true;  // plays whenever it is enabled
    bool loop = true;         // emits until stopped; otherwise for `duration` seconds
    float duration = 1;
    int maxParticles = 100;                      // the pool; fixed at the first play
    static constexpr int kMaxParticles = 10000;  // the most content may ask for
    int seed = 0;                                // 0: made from the object's path

    // Starts emitting, with a burst.
    void play();
    // Stops emitting; the living particles live out their life.
    void stop();
    bool isEmitting() const { return pool_.emitting; }
    int aliveCount() const { return static_cast<int>(pool_.alive.size()); }
    std::span<const Particle> particles() const { return pool_.alive; }
    Color colorAt(float age) const;

    void draw(Painter& painter, const View& view) const;

    void advance(float dt) override;
    bool moving() const override { return !pool_.alive.empty(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // The particles and the emitter's progress; a copy starts with none of it.
    struct Pool {
        Pool() = default;
        Pool(const Pool&) : Pool() {}
        Pool& operator=(const Pool&) = delete;

        bool ready = false;
        std::vector<Particle> alive;  // capacity reserved once: maxParticles
        SeededRandom random;
        bool emitting = false;
        float emittedFor = 0;  // seconds since play
        float owed = 0;        // the fraction of a particle the rate has built up
    };

    void prepare();
    void emit(int count);
    void age(float dt);

    Pool pool_;
};

}  // namespace engine
