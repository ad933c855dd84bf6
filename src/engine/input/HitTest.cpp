/*
 * Works out which staged objects can be pressed and which of them lie under a pixel. HitsAt walks
 * the stage backwards, so what was staged last comes first; AsHit gives each object's clipped
 * bounds, and Covers then tests the exact shape.
 */
#include "engine/input/HitTest.h"

#include "engine/input/Collider.h"
#include "engine/input/Dispatch.h"
#include "engine/input/Handlers.h"
#include "engine/input/HitArea.h"
#include "engine/scene/Scene.h"

namespace {

bool Covers(const Staged& staged, const Hit& hit, Vec2 pixel) {
    // The bounds are already cut to the clip, so a pixel in a clipped part is refused here. They
    // may be larger than a turned shape, hence the exact tests below.
    if (!hit.bounds.Contains(pixel)) return false;
    if (!hit.isCollider) return hit.object->Get<HitArea>().Area().Contains(staged.toScreen.Inverse() * pixel);
    const Vec2 world = hit.object->GetScene().camera.ToWorld(pixel);
    return std::ranges::any_of(HandlersOf<Collider>(hit.object),
                               [world](Collider* c) { return c->Contains(world); });
}

}  // namespace

std::optional<Hit> AsHit(const Staged& staged) {
    if (!staged.takesPointer || staged.toScreen.IsFlat()) return std::nullopt;
    Object* object = staged.object;
    // An enabled HitArea takes precedence: the object's colliders are then not considered.
    if (const auto* area = object->Find<HitArea>(); area && area->IsEnabled()) {
        return Hit{object, false, (staged.toScreen * area->Area()).Intersection(staged.clip.rect)};
    }
    const std::vector<Collider*> colliders = HandlersOf<Collider>(object);
    if (colliders.empty() || HandlersOf<TouchHandler>(object).empty()) return std::nullopt;
    Rect world = colliders.front()->WorldBounds();
    for (const Collider* collider : colliders) world = world.Union(collider->WorldBounds());
    return Hit{object, true, (object->GetScene().camera.ToScreen() * world).Intersection(staged.clip.rect)};
}

std::vector<Hit> HitsAt(Vec2 pixel, const std::vector<Staged>& stage) {
    std::vector<Hit> hits;
    for (auto staged = stage.rbegin(); staged != stage.rend(); ++staged) {
        const std::optional<Hit> hit = AsHit(*staged);
        if (hit && Covers(*staged, *hit, pixel)) hits.push_back(*hit);
    }
    return hits;
}
