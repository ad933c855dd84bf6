#pragma once

#include "engine/draw/PictureRaster.h"
#include "engine/scene/Object.h"

// Lets its object's children be seen and pressed only inside the object's rectangle, which must be
// upright; with a picture, they are seen only where that picture is opaque.
class Mask final : public Component {
public:
    float radius = 0;
    Picture picture;

    explicit Mask(float radius = 0) : radius(radius) {}
    explicit Mask(Picture picture) : picture(std::move(picture)) {}

    Clip Narrow(Clip clip, const Affine& toScreen);

private:
    PictureRaster stencil;
};
