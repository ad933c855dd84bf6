/*
 * Collects the draw items anew at full quality and composites them into a raster of the screen's
 * size, which becomes the texture.
 */
#include "engine/draw/Screenshot.h"

#include "engine/draw/Compositor.h"
#include "engine/draw/Stage.h"
#include "engine/scene/World.h"

std::shared_ptr<Texture> TakeScreenshot() {
    const Vec2 size = Scenes().screenSize;
    const Raster screen(Round(size.x), Round(size.y));
    Compositor().Update(screen.Surface(), size, CollectDrawItems(true));
    return Texture::FromRaster(screen);
}
