/*
 * Makes trimmed, tinted rasters of pictures and keeps them for reuse. Finished ones sit in
 * `entries`; those asked for early sit in `prefetched` as futures until Get moves them over.
 * Worker jobs touch only their own task, never these maps. GetReady and TakeAwaited let a caller
 * go on without a raster and learn when it has come.
 */
#include "engine/draw/RasterCache.h"

#include <librsvg/rsvg.h>
#include <malloc.h>

#include "engine/assets/AssetIndex.h"
#include "engine/assets/Texture.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/draw/Fonts.h"

namespace {

// What rasters that nobody else holds may take up: seven of 512 by 512, for instance.
constexpr std::size_t SPARE_BYTES = 7 << 20;
// Counted before trimming, so what is held comes to much less.
constexpr std::size_t PREFETCH_BYTES = 40 << 20;

void PaintSvg(cairo_t* canvas, const std::filesystem::path& file, const Picture& picture) {
    Fonts::Install();
    const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(rsvg_handle_new_from_file(file.c_str(), nullptr),
                                                           g_object_unref);
    // The part from the '#' on names one element, with the '#' kept as librsvg expects:
    // "icons#star" gives "#star". Without it the whole file is drawn.
    const std::size_t hash = picture.Name().find('#');
    const char* element = hash == std::string::npos ? nullptr : picture.Name().c_str() + hash;
    const RsvgRectangle viewport{0, 0, picture.PixelSize().x, picture.PixelSize().y};
    if (!svg || !rsvg_handle_render_layer(svg.get(), canvas, element, &viewport, nullptr)) {
        Log::Problem("cannot draw picture '{}'", picture.Name());
    }
}

void PaintTexture(cairo_t* canvas, Texture& texture) {
    cairo_set_source_surface(canvas, texture.ToRaster()->Surface(), 0, 0);
    // Repeats the edge pixels outwards; otherwise scaling would blend the borders with
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_paint(canvas);
}

// The tint's alpha is left out, since Raster::Tint ignores it.
std::string KeyOf(const Picture& picture, int width, int height, Color tint, bool grey) {
    const Pixel shade = Pixel::From(tint);
    return fmt::format("{} {}x{} {},{},{} {}", picture.Name(), width, height, shade.r, shade.g, shade.b,
                       grey);
}

// Tinting in place is harmless, because Render has just made this raster and nobody else holds it.
std::shared_ptr<Raster> Finished(const Picture& picture, int width, int height, Color tint, bool grey) {
    const auto raster = Raster::Trimmed(RasterCache::Render(picture, width, height));
    raster->Tint(tint, grey);
    return raster;
}

}  // namespace

// Never returns null: a picture that is unknown or can't be decoded gives a clear raster.
std::shared_ptr<Raster> RasterCache::Render(const Picture& picture, int width, int height) {
    auto raster = std::make_shared<Raster>(width, height);
    const Vec2 scale = Vec2(raster->Width(), raster->Height()) / picture.PixelSize();
    // A picture with a side of 0 would make the scale infinite.
    if (!std::isfinite(scale.x + scale.y)) return raster;
    const Raster::Canvas canvas = raster->Open();
    cairo_scale(canvas.get(), scale.x, scale.y);
    if (picture.GetTexture()) {
        PaintTexture(canvas.get(), *picture.GetTexture());
    } else if (const auto* source = AssetIndex::Current()->FindPicture(picture.Name())) {
        if (source->file.ends_with(".svg")) {
            PaintSvg(canvas.get(), Assets::Folder() / source->file, picture);
        } else if (const auto texture = Texture::Decode(Assets::ReadText(source->file))) {
            PaintTexture(canvas.get(), *texture);
        }
    }
    raster->MarkChanged();
    return raster;
}

std::shared_ptr<Raster> RasterCache::Get(const Picture& picture, int width, int height, Color tint,
                                         bool grey) {
    const std::string key = KeyOf(picture, width, height, tint, grey);
    if (!entries.contains(key)) {
        // Shrinks before the new raster enters, as that would count as unused until the caller
        // holds it.
        Shrink(SPARE_BYTES);
        auto early = prefetched.extract(key);
        if (early) prefetchedBytes -= early.mapped().bytes;
        entries[key].raster =
            early ? early.mapped().raster.get() : Finished(picture, width, height, tint, grey);
    }
    Entry& entry = entries[key];
    entry.lastUse = ++uses;
    return entry.raster;
}

// Returns null while the worker is busy with the raster, after starting that work if need be. When
// the prefetch budget is spent, it renders at once instead.
std::shared_ptr<Raster> RasterCache::GetReady(const Picture& picture, int width, int height, Color tint,
                                              bool grey) {
    const std::string key = KeyOf(picture, width, height, tint, grey);
    const auto early = prefetched.find(key);
    const bool isWaiting =
        early != prefetched.end() &&
        early->second.raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (isWaiting) {
        early->second.isAwaited = true;
        return nullptr;
    }
    if (entries.contains(key) || early != prefetched.end() || !Prefetch(picture, width, height, tint, grey))
        return Get(picture, width, height, tint, grey);
    prefetched[key].isAwaited = true;
    return nullptr;
}

// True means that the raster is there or on its way; false, that the budget is spent.
bool RasterCache::Prefetch(const Picture& picture, int width, int height, Color tint, bool grey) {
    const std::string key = KeyOf(picture, width, height, tint, grey);
    if (entries.contains(key) || prefetched.contains(key)) return true;
    // Checked before the new size is added, so the total can pass the limit by one raster.
    if (prefetchedBytes > PREFETCH_BYTES) return false;
    Fonts::Install();
    const std::size_t bytes = sizeof(Pixel) * width * height;
    prefetchedBytes += bytes;
    // A packaged task can't be copied; behind a shared pointer the job that holds it can.
    const auto work = std::make_shared<std::packaged_task<std::shared_ptr<Raster>()>>(
        [=] { return Finished(picture, width, height, tint, grey); });
    prefetched[key] = {work->get_future(), bytes, Time::Now()};
    worker.Post([work] {
        (*work)();
        // Comes after the work, so that the woken thread finds the future ready.
        WakeMainThread();
    });
    return true;
}

// Also true on the first call that finds a raster ready, which gives its user one more round to
// fetch it; after that it no longer counts.
bool RasterCache::TakeAwaited() {
    bool awaited = false;
    for (auto& [key, early] : prefetched) {
        if (!early.isAwaited) continue;
        awaited = true;
        early.isAwaited = early.raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    return awaited;
}

void RasterCache::ReleaseUnused(float since) {
    // Dropping a future doesn't stop its job or wait for it; the result is simply thrown away.
    std::erase_if(prefetched, [&](const auto& early) {
        const bool isStale = early.second.askedAt < since;
        if (isStale) prefetchedBytes -= early.second.bytes;
        return isStale;
    });
    Shrink(0);
    // Pictures are large and freed in no order, so the allocator would sit on their pages.
    worker.Post([] {
        // Fonts belong to a thread, so this has to run on the worker.
        Fonts::ReleaseUnused();  // Those of the text in pictures.
        malloc_trim(0);
    });
}

// Goes from the latest used to the oldest. Once the sum passes the limit, all older ones go too:
// with 7 MB to spare, sizes 4, 2, 3 and 1 keep only the first two.
void RasterCache::Shrink(std::size_t spareBytes) {
    std::vector<decltype(entries)::iterator> unused;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // A count of 1 means that only the cache holds it.
        if (entry->second.raster.use_count() == 1) unused.push_back(entry);
    }
    std::ranges::sort(unused, std::greater{}, [](const auto& entry) { return entry->second.lastUse; });
    std::size_t kept = 0;
    for (const auto& entry : unused) {
        kept += entry->second.raster->Bytes();
        if (kept > spareBytes) entries.erase(entry);
    }
}
