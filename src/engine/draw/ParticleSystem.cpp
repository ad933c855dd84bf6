/*
 * Emits particles, moves them each LateUpdate and draws them. They live in world space, so those
 * already out don't follow their object. Stop ends only the emission, while disabling also removes
 * what is out.
 */
#include "engine/draw/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace {

// Shares of a particle's life in which it grows in and shrinks away.
constexpr float GROW_SHARE = 0.12f;
constexpr float SHRINK_SHARE = 0.35f;
constexpr Vec2 CONFETTI_SHAPE{1, 0.55f};

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

// Calling this again while playing adds another burst.
void ParticleSystem::Play() {
    playing = true;
    for (int i = 0; i < style.burst; ++i) Emit();
}

void ParticleSystem::Emit() {
    const Rect area = object().WorldBounds();
    particles.push_back({
        .position = {Within({area.min.x, area.max.x}), Within({area.min.y, area.max.y})},
        .velocity = Direction(Within(style.direction)) * Within(style.speed),
        .size = Within(style.size),
        .angle = style.spin > 0 ? Within({0, 360}) : 0,
        .spin = Within({-style.spin, style.spin}),
        .age = 0,
        .lifetime = Within(style.lifetime),
        .color = static_cast<std::size_t>(Random::Range(0, static_cast<int>(style.colors.size()))),
    });
}

void ParticleSystem::LateUpdate() {
    const float delta = Time::Delta();
    if (playing) {
        // Fractions carry over between frames: a rate of 30 at 60 frames a second owes 0.5 a
        // frame, so one is born every second frame.
        for (owed += style.rate * delta; owed >= 1; owed -= 1) Emit();
    }
    for (Particle& particle : particles) {
        particle.velocity.y -= style.gravity * delta;
        // Held at 0, because a long frame would otherwise turn the particle round: drag 3 over 0.5
        // s gives -0.5.
        particle.velocity *= std::max(0.0f, 1 - style.drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    // Leaves only particles with a life share below 1, so the size in Draw can't turn negative.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::OnDisabled() {
    Stop();
    Clear();
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles.empty()) return;
    const Affine worldToScreen = object().GetScene().camera.ToScreen();
    const Vec2 pixels = style.picture ? style.picture.PixelSize() : CONFETTI_SHAPE;
    // Scales the longest side to 1, so 200 by 100 becomes 1 by 0.5; the 1 in the maximum prevents
    // division by zero.
    const Vec2 shape = pixels / std::max({pixels.x, pixels.y, 1.0f});
    // Replaces the object's own map, and must come before Prepare, which reads its scale from the
    // painter.
    painter.toScreen = worldToScreen;
    rasters.resize(style.colors.size());
    for (std::size_t i = 0; style.picture && i < rasters.size(); ++i) {
        // One raster for each colour, made for the largest size, serves all its particles.
        rasters[i].Prepare(painter, style.picture, shape * style.size.y, style.colors[i]);
    }
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // In a life of 1 s the size is half at 0.06 s and again at 0.825 s.
        const float size = particle.size * std::min({1.0f, life / GROW_SHARE, (1 - life) / SHRINK_SHARE});
        const Rect rect = Rect::Around({}, shape * size);
        const Color color = style.colors.at(particle.color);
        painter.toScreen = worldToScreen * Affine::From(particle.position, particle.angle, {1, 1});
        if (style.picture) {
            // Prepare ignores the tint's alpha, so it goes in here as opacity.
            painter.Image(rasters[particle.color].raster, rasters[particle.color].pixelSize, rect, color.a);
        } else {
            painter.Box({rect, size / 5, color});
        }
    }
}
