/*
 * Runs a particle emitter on a pool whose storage is set aside once. Playing readies the pool,
 * restarts the emission clock and throws the burst; each advance then ages the living particles
 * before it emits new ones at the set rate. Drawing only reads the pool, working out each colour
 * from the particle's age. Random numbers are drawn in emission order, which is what makes a run
 * repeatable.
 */
#include "engine/render/particles.h"

#include <limits>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Linear from a at f = 0 to b at f = 1; f is not clamped here, so the caller keeps it in range.
Color mix(Color a, Color b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}
}  // namespace

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    // The pool is reserved whole at the first play, so its size is held to what a frame can
    // draw; rates and times to what a screen of children's play needs.
    t.field("rate", &ParticleSystem::rate)
        .range(0, kMaxParticles)
        .field("burst", &ParticleSystem::burst)
        .range(0, kMaxParticles)
        .field("lifetime", &ParticleSystem::lifetime)
        .range(0, 60)
        .field("speed", &ParticleSystem::speed)
        .range(-1000, 1000)
        .field("spread", &ParticleSystem::spread)
        .range(0, 360)
        .field("gravity", &ParticleSystem::gravity)
        .range(-1000, 1000)
        .field("size", &ParticleSystem::size)
        .range(0, 1000)
        .field("color", &ParticleSystem::color)
        .field("endColor", &ParticleSystem::endColor)
        .field("shape", &ParticleSystem::shape,
               {{"ellipse", ShapeKind::Ellipse},
                {"star", ShapeKind::Star},
                {"heart", ShapeKind::Heart},
                {"rect", ShapeKind::Rect}})
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("loop", &ParticleSystem::loop)
        .field("duration", &ParticleSystem::duration)
        .range(0, 3600)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .range(0, kMaxParticles)
        .field("seed", &ParticleSystem::seed)
        .range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void ParticleSystem::prepare() {
    // Later plays keep the pool and carry on the random sequence, so changing maxParticles or seed
    // after the first play has no effect.
    if (pool_.ready) return;
    pool_.ready = true;
    pool_.alive.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    pool_.random =
        SeededRandom(seed != 0 ? static_cast<std::uint64_t>(seed) : seedOf(gameObject().path()));
}

void ParticleSystem::play() {
    // The path and the transform read below belong to the object, so an unattached component does
    // nothing.
    if (!attached()) return;
    // Must come before emit(), which drops every particle while the pool has no capacity.
    prepare();
    pool_.emitting = true;
    pool_.emittedFor = 0;
    pool_.owed = 0;
    emit(burst);
}

void ParticleSystem::stop() {
    pool_.emitting = false;
}

void ParticleSystem::onEnable() {
    Animated::onEnable();
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    Animated::onDisable();
    // They go with their emitter, or a hidden one would keep the front drawing.
    pool_.alive.clear();
    pool_.emitting = false;
}

void ParticleSystem::emit(int count) {
    const Transform& t = transform();
    const Vec3 from = t.position();
    // Angle 0 points along +x, so up is 90 degrees further. With no rotation and a spread of 30, a
    // draw of 0 gives 75 degrees and 0.5 gives 90.
    const float up = t.rotation() + 90;
    for (int i = 0; i < count; ++i) {
        // Drawn whether or not there is room, so a full pool does not shift the sequence.
        const float angle = (up + spread * (pool_.random.unit() - 0.5f)) * kDegrees;
        if (pool_.alive.size() >= pool_.alive.capacity()) continue;
        pool_.alive.push_back({from, Vec2{std::cos(angle), std::sin(angle)} * speed, 0});
    }
}

void ParticleSystem::age(float dt) {
    auto& alive = pool_.alive;
    for (std::size_t i = 0; i < alive.size();) {
        Particle& p = alive[i];
        p.age += dt;
        if (p.age >= lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still aged in
            // this step. The pool's order, and so the drawing order, can change.
            p = alive.back();
            alive.pop_back();
            continue;
        }
        // Velocity changes before position: at 2 upwards with gravity 10, a step of 0.1 slows it
        // to 1 and lifts it by 0.1.
        p.velocity.y -= gravity * dt;
        p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
        ++i;
    }
}

void ParticleSystem::advance(float dt) {
    // Ageing first frees room in the pool and lets newborns start at the emitter with age 0. It
    // goes on after emission stops.
    age(dt);
    if (!pool_.emitting) return;
    float span = dt;
    pool_.emittedFor += dt;
    if (!loop && pool_.emittedFor >= duration) {
        // With a duration of 1, 0.875 already emitted and a step of 0.25, the overshoot is 0.125
        // and the span left is 0.125.
        span -= pool_.emittedFor - duration;  // only the part of the step before the end
        pool_.emitting = false;
    }
    // Fractions carry over: at rate 10, steps of 0.0625 build up 0.625 and then 1.25, which emits
    // one particle and keeps 0.25.
    pool_.owed += rate * std::max(span, 0.0f);
    const int count = static_cast<int>(pool_.owed);
    pool_.owed -= static_cast<float>(count);
    emit(count);
}

Color ParticleSystem::colorAt(float particleAge) const {
    const Color end = endColor.a < 0 ? Color{color.r, color.g, color.b, 0} : endColor;
    // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
    const float f = lifetime > 0 ? std::clamp(particleAge / lifetime, 0.0f, 1.0f) : 1.0f;
    return mix(color, end, f);
}

void ParticleSystem::draw(Painter& painter, const View& view) const {
    if (pool_.alive.empty()) return;
    ShapeDef dot;
    dot.kind = shape;
    dot.w = dot.h = size * view.pixelsPerUnit();
    // Tint multiplies the fill, so a white dot takes exactly the particle's colour and one shape
    // serves them all.
    dot.fill = {1, 1, 1, 1};
    Placement at;
    for (const Particle& p : pool_.alive) {
        at.at = view.worldToScreen(p.position);
        at.tint = colorAt(p.age);
        painter.draw(dot, at);
    }
}

}  // namespace engine
