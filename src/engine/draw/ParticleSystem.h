#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/PictureRaster.h"

// How particles are born and move. Pairs are ranges to draw from.
struct ParticleStyle {
    Picture picture = {};  // Without one, particles are rounded confetti.
    std::vector<Color> colors = {Colors::WHITE};
    int burst = 0;   // Born at Play.
    float rate = 0;  // Born each second while playing.
    Vec2 size{6, 10};
    Vec2 speed{40, 90};
    Vec2 direction{0, 360};
    Vec2 lifetime{0.8f, 1.2f};
    float spin = 180;  // The most degrees a second, either way.
    float gravity = 0;
    float drag = 0;  // The share of its speed that a particle loses each second.
};

// Emits short-lived pictures from within its object's rectangle into world space.
class ParticleSystem final : public Drawable {
public:
    ParticleStyle style;

    explicit ParticleSystem(ParticleStyle style)
        : style(std::move(style)), rasters(this->style.colors.size()) {}

    void Play();
    // Ends the emission; particles already out live on.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, age, lifetime;
        std::size_t color;
    };

    void LateUpdate() override;
    bool IsAtRest() const override { return !playing && particles.empty(); }
    void OnDisabled() override;
    void Emit();

    std::vector<Particle> particles;
    std::vector<PictureRaster> rasters;  // One for each colour.
    float owed = 0;
    bool playing = false;
};
