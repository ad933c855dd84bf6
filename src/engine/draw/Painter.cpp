#include "engine/draw/Painter.h"

#include <bit>

namespace {

constexpr float FAINTEST_VISIBLE = 1 / 255.0f;
// An image this close to its own size is copied pixel for pixel, which is sharp and fast.
constexpr float SNAP_PIXELS = 0.75f;
// Less than this is no visible movement for a turned or stretched image, which is sampled between pixels.
constexpr float STEADY_PIXELS = 0.5f;
// An eased motion barely moves for a frame at each of its keys, and a breath turns there for ever: a
// scale holds still only when it has not changed for this many frames.
constexpr int STILL_FRAMES = 6;

class Hasher {
public:
    template <class... Values>
    Hasher& Add(const Values&... values) {
        (Mix(values), ...);
        return *this;
    }
    std::uint64_t Value() const { return value; }

private:
    void Mix(std::uint64_t bits) { value = (std::rotl(value, 23) ^ bits) * 0x9E3779B97F4A7C15; }
    void Mix(float number) { Mix(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
    void Mix(Vec2 v) { Add(v.x, v.y); }
    void Mix(const Rect& rect) { Add(rect.min, rect.max); }
    void Mix(const Affine& map) { Add(map.x, map.y, map.origin); }
    void Mix(Color color) { Add(color.r, color.g, color.b, color.a); }

    std::uint64_t value = 1;
};

// How far the map moves a raster of that size from where the other put it, at the farthest corner.
float Distance(const Affine& map, const Affine& other, Vec2 size) {
    float farthest = 0;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{size.x, 0}, Vec2{0, size.y}, size})
        farthest = std::max(farthest, Length(map * corner - other * corner));
    return farthest;
}

Affine Steadied(const Affine& map, std::optional<Affine>& steady, Vec2 size) {
    const bool isSnapped = map.x == Vec2{1, 0} && map.y == Vec2{0, 1};  // Already on whole pixels.
    if (!isSnapped && steady && Distance(map, *steady, size) < STEADY_PIXELS) return *steady;
    steady = map;
    return map;
}

Rect WholePixels(const Rect& rect) {
    return {{std::floor(rect.min.x), std::floor(rect.min.y)}, {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}

}  // namespace

void Painter::Box(BoxDraw box) {
    if (box.color.a < FAINTEST_VISIBLE || box.rect.IsEmpty()) return;
    if (grey) box.color = box.color.Grey();
    Add({box, toScreen, alpha}, box.rect.Grown(box.strokeWidth / 2),
        Hasher().Add(box.rect, box.radius, box.color, box.strokeWidth).Value());
}

void Painter::Path(PathDraw path) {
    if (path.color.a < FAINTEST_VISIBLE || path.points.empty()) return;
    if (grey) path.color = path.color.Grey();
    Hasher hasher;
    hasher.Add(path.color, path.width, path.dash, std::uint64_t{path.closed});
    Rect bounds{path.points.front(), path.points.front()};
    for (const Vec2 point : path.points) {
        bounds = bounds.Union({point, point});
        hasher.Add(point);
    }
    bounds = bounds.Grown(path.width / 2);
    Add({std::move(path), toScreen, alpha}, bounds, hasher.Value());
}

Affine Painter::ImageToScreen(const Raster& raster, Vec2 pixelSize, const Rect& rect,
                              const Affine& toScreen) {
    Affine map = toScreen * Affine::From({rect.min.x, rect.max.y}, 0, rect.Size() / pixelSize * Vec2{1, -1});
    const bool isOwnSize = map.IsUpright() && std::abs(map.x.x - 1) * pixelSize.x < SNAP_PIXELS &&
                           std::abs(map.y.y - 1) * pixelSize.y < SNAP_PIXELS;
    if (isOwnSize) map = {.origin = {std::round(map.origin.x), std::round(map.origin.y)}};
    map.origin = map * raster.offset;
    return map;
}

void Painter::Image(std::shared_ptr<Raster> raster, Vec2 pixelSize, const Rect& rect, float opacity,
                    std::optional<Affine>* steady) {
    Affine map = ImageToScreen(*raster, pixelSize, rect, toScreen);
    if (steady) map = Steadied(map, *steady, Vec2(raster->Width(), raster->Height()));
    const Rect pixels{{0, 0}, Vec2(raster->Width(), raster->Height())};
    const std::uint64_t revision = raster->Revision();
    Add({ImageDraw{std::move(raster)}, map, alpha * opacity}, pixels, revision);
}

void Painter::Add(DrawItem item, const Rect& localBounds, std::uint64_t contentHash) {
    if (item.alpha < FAINTEST_VISIBLE || item.toScreen.IsFlat()) return;
    item.bounds = WholePixels((item.toScreen * localBounds).Grown(1).Intersection(clip.rect));
    if (item.bounds.IsEmpty()) return;
    item.clip = clip;
    Hasher hasher;
    hasher.Add(contentHash, item.toScreen, item.alpha, item.bounds, clip.roundedRect, clip.radius);
    if (clip.stencil) hasher.Add(clip.stencil->Revision(), clip.stencilToScreen);
    item.look = hasher.Value();
    items.push_back(std::move(item));
}

float RasterScale::For(const Painter& painter, float shown) {
    stillFrames = std::abs(shown - lastShown) <= shown * 1e-5f ? stillFrames + 1 : 0;
    const bool holdsStill = stillFrames >= STILL_FRAMES;
    if (holdsStill || chosen == 0 || painter.wantsFullQuality) {
        chosen = shown;
    } else if (shown > chosen * 1.3f || shown < chosen * 0.5f) {
        chosen = std::exp2(std::ceil(std::log2(shown)));
    }
    lastShown = shown;
    return chosen;
}
