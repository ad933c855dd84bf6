#include "engine/draw/Compositor.h"

#include <cairo.h>

#include <unordered_map>

#include "engine/draw/ItemPainting.h"

namespace {

// Redrawing this many pixels more is about as costly as visiting one more rectangle.
constexpr float RECTANGLE_COST = 3000;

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

void Redraw(cairo_t* canvas, const Rect& area, const std::vector<DrawItem>& items) {
    const auto cover =
        std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& item) { return Hides(item, area); });
    if (cover == items.rend()) {
        PaintItem(canvas, {.what = BoxDraw{area, 0, Colors::WHITE}, .clip = {area}, .bounds = area}, area);
    }
    for (auto item = cover == items.rend() ? items.begin() : cover.base() - 1; item != items.end(); ++item) {
        const Rect overlap = item->bounds.Intersection(area);
        if (!overlap.IsEmpty()) PaintItem(canvas, *item, overlap);
    }
}

}  // namespace

std::vector<Rect> Compositor::Update(cairo_surface_t* target, Vec2 size, const std::vector<DrawItem>& items) {
    const std::vector<Rect> damage = isValid ? FindDamage(items) : std::vector<Rect>{{{0, 0}, size}};
    isValid = true;
    if (damage.empty()) return damage;

    const Raster::Canvas canvas(cairo_create(target), cairo_destroy);
    for (const Rect& area : damage) Redraw(canvas.get(), area, items);
    shown.clear();
    for (const DrawItem& item : items) shown.push_back({item.look, item.bounds});
    return damage;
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
