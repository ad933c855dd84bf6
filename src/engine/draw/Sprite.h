#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/PictureRaster.h"

// Shows a picture in its object's rectangle; an object of no size shows it at 100 pixels a unit.
class Sprite final : public Drawable {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    enum class Fit { Contain, Cover, Stretch };

    Picture picture;
    Color color;  // Multiplies the picture; a Texture takes only its alpha.
    Fit fit = Fit::Contain;
    bool flipX = false;

    explicit Sprite(Picture picture = {}, Color color = Colors::WHITE)
        : picture(std::move(picture)), color(color) {}

    // Where the picture lies, in the object's space.
    Rect PictureRect() const { return PictureRect(picture); }
    void Draw(Painter& painter) override;
    // Gets the picture ready in the background, for a sprite that is about to be seen.
    void Prefetch() const { Prefetch(picture); }
    // The same for a picture that it is about to show instead.
    void Prefetch(const Picture& next) const;

private:
    Rect PictureRect(const Picture& shown) const;
    void OnDisabled() override { shown.Release(); }

    PictureRaster shown;
};
