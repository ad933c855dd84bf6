#include "engine/draw/Compositor.h"

#include <cairo.h>

#include <unordered_map>

#include "engine/draw/ItemPainting.h"
#include "engine/draw/Resampling.h"

namespace {

// Redrawing this many pixels more is about as costly as visiting one more rectangle.
constexpr float RECTANGLE_COST = 3000;
// Frames that a turned picture must have been shown unchanged before it is turned once into a copy.
constexpr int STILL_FRAMES = 3;

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

void AddDamage(std::vector<Rect>& damage, Rect added) {
    const auto isWorthMerging = [&added](const Rect& other) {
        return Area(added.Union(other)) <= Area(added) + Area(other) + RECTANGLE_COST;
    };
    for (auto other = damage.begin();
         (other = std::ranges::find_if(damage, isWorthMerging)) != damage.end();) {
        added = added.Union(*other);
        damage.erase(other);
    }
    damage.push_back(added);
}

bool IsTurnedPicture(const DrawItem& item) {
    return std::holds_alternative<ImageDraw>(item.what) && !item.toScreen.IsUpright() && !item.clip.stencil;
}

}  // namespace

std::vector<Rect> Compositor::Update(cairo_surface_t* target, Vec2 size, const std::vector<DrawItem>& items) {
    const std::vector<Rect> damage = isValid ? FindDamage(items) : std::vector<Rect>{{{0, 0}, size}};
    isValid = true;
    if (damage.empty()) return damage;

    const Raster::Canvas canvas(cairo_create(target), cairo_destroy);
    for (const Rect& area : damage) Redraw(canvas.get(), area, items);
    shown.clear();
    std::unordered_map<std::uint64_t, int> turned;
    for (const DrawItem& item : items) {
        shown.push_back({item.look, item.bounds});
        if (IsTurnedPicture(item)) turned[item.look] = turnedFrames[item.look] + 1;
    }
    turnedFrames = std::move(turned);
    std::erase_if(turnedCopies, [this](const auto& copy) { return !turnedFrames.contains(copy.first); });
    return damage;
}

void Compositor::Redraw(cairo_t* canvas, const Rect& area, const std::vector<DrawItem>& items) {
    const auto cover =
        std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& item) { return Hides(item, area); });
    if (cover == items.rend()) {
        PaintItem(canvas, {.what = BoxDraw{area, 0, Colors::WHITE}, .clip = {area}, .bounds = area}, area);
    }
    for (auto item = cover == items.rend() ? items.begin() : cover.base() - 1; item != items.end(); ++item) {
        const Rect overlap = item->bounds.Intersection(area);
        if (!overlap.IsEmpty()) PaintItem(canvas, Painted(*item), overlap);
    }
}

// Turning a picture is the costliest way to paint one, and a turned part that holds still, like a raised
// arm, would be turned again whenever something moves across it.
const DrawItem& Compositor::Painted(const DrawItem& item) {
    if (!IsTurnedPicture(item)) return item;
    if (const auto copy = turnedCopies.find(item.look); copy != turnedCopies.end()) return copy->second;
    // A sway pauses for a frame or two at each turn, and a copy then would be made in vain.
    if (const auto still = turnedFrames.find(item.look);
        still == turnedFrames.end() || still->second < STILL_FRAMES)
        return item;

    const Vec2 size = item.bounds.Size();
    auto upright = std::make_shared<Raster>(Round(size.x), Round(size.y));
    const Affine toCopy = Affine::From(-item.bounds.min, 0, {1, 1}) * item.toScreen;
    if (!PaintTurned(upright->Surface(), *std::get<ImageDraw>(item.what).raster, toCopy, item.alpha,
                     {{0, 0}, size}))
        return item;
    upright->MarkChanged();
    DrawItem copy = item;
    copy.what = ImageDraw{std::move(upright)};
    copy.toScreen = Affine::From(item.bounds.min, 0, {1, 1});
    copy.alpha = 1;
    return turnedCopies[item.look] = std::move(copy);
}

// An item needs no redrawing if it was there before and has not been reordered.
std::vector<Rect> Compositor::FindDamage(const std::vector<DrawItem>& items) const {
    if (std::ranges::equal(items, shown, {}, &DrawItem::look, &Footprint::look)) return {};

    std::unordered_map<std::uint64_t, std::size_t> placeBefore;
    for (std::size_t i = 0; i < shown.size(); ++i) placeBefore.try_emplace(shown[i].look, i);

    std::vector<Rect> damage;
    std::size_t next = 0;
    for (const DrawItem& item : items) {
        const bool isInPlace = next < shown.size() && shown[next].look == item.look;
        if (!isInPlace) {
            const auto before = placeBefore.find(item.look);
            if (before == placeBefore.end() || before->second < next) {
                AddDamage(damage, item.bounds);
                continue;
            }
            while (next < before->second) AddDamage(damage, shown[next++].bounds);
        }
        ++next;
    }
    while (next < shown.size()) AddDamage(damage, shown[next++].bounds);
    return damage;
}
