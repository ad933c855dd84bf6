#pragma once

#include <unordered_map>

#include "engine/assets/Picture.h"
#include "engine/draw/Raster.h"

// Pictures rasterised at the sizes shown. What nothing shows is kept only within a small budget.
class RasterCache {
public:
    std::shared_ptr<Raster> Get(const Picture& picture, int width, int height, Color tint, bool grey);
    void ReleaseUnused() { Shrink(0); }

    // Rasterises without caching or trimming.
    static std::shared_ptr<Raster> Render(const Picture& picture, int width, int height);

private:
    struct Entry {
        std::shared_ptr<Raster> raster;
        std::uint64_t lastUse = 0;
    };

    void Shrink(std::size_t spareBytes);

    std::unordered_map<std::string, Entry> entries;
    std::uint64_t uses = 0;
};
