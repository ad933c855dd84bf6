#pragma once

#include <future>
#include <unordered_map>

#include "engine/assets/Picture.h"
#include "engine/core/Worker.h"
#include "engine/draw/Raster.h"

// Pictures rasterised at the sizes shown. What nothing shows is kept only within a small budget.
class RasterCache {
public:
    std::shared_ptr<Raster> Get(const Picture& picture, int width, int height, Color tint, bool grey);
    // The raster when it is ready. Otherwise starts it on the worker and answers null, unless as much
    // as may wait there is waiting already: then it is rasterised at once.
    std::shared_ptr<Raster> GetReady(const Picture& picture, int width, int height, Color tint, bool grey);
    // Starts rasterising, on a thread of its own, a picture that is about to be shown. False when as
    // much as may wait there is waiting already.
    bool Prefetch(const Picture& picture, int width, int height, Color tint, bool grey = false);
    // Frees what nothing shows, and what was prefetched before `since` (game time) and not yet shown:
    // what a scene prefetched as it began stays for it.
    void ReleaseUnused(float since);
    // Whether a picture that was asked for while it was not ready is still being rasterised, or has
    // come since the last call: then a frame should be drawn to show it.
    bool TakeAwaited();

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
    struct Prefetched {
        std::future<std::shared_ptr<Raster>> raster;
        std::size_t bytes = 0;
        float askedAt = 0;
        bool isAwaited = false;
    };

    std::unordered_map<std::string, Prefetched> prefetched;
    std::size_t prefetchedBytes = 0;
    Worker worker;
};
