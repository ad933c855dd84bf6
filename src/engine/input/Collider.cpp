/*
 * Keeps a per-run list of the enabled colliders and answers point and overlap queries on their
 * world outlines, polygons that are computed anew for each query. UpdateTriggers compares the
 * contacts it finds now with those stored by its previous call, and raises the exits first, then
 * the enters and stays. A contact has a direction: its listener belongs to an object with a
 * TriggerHandler, so two such objects that overlap make two contacts.
 */
#include "engine/input/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/input/Dispatch.h"
#include "engine/input/Handlers.h"

namespace {

constexpr int CIRCLE_CORNERS = 24;

struct Contact {
    Ref<Collider> listener;
    Ref<Collider> other;

    bool operator==(const Contact&) const = default;
};

struct Colliders {
    std::vector<Collider*> enabled;
    std::vector<Contact> contacts;
};

std::vector<Vec2> Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Counts the edges that a ray from the point towards greater x crosses; an odd count means inside.
// In a square from 0 to 2, the point (1, 1) crosses only the right edge. The y test skips
// horizontal edges, so the division never has a zero divisor.
bool IsInside(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
    }
    return inside;
}

// Two edges cross when the ends of each lie on different sides of the line through the other, so
// both tests are needed.
bool EdgesCross(std::span<const Vec2> first, std::span<const Vec2> second) {
    const auto parts = [](Vec2 from, Vec2 to, Vec2 p, Vec2 q) {
        return (Cross(to - from, p - from) > 0) != (Cross(to - from, q - from) > 0);
    };
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Vec2 a = first[i], b = first[(i + 1) % first.size()];
        for (std::size_t j = 0; j < second.size(); ++j) {
            const Vec2 c = second[j], d = second[(j + 1) % second.size()];
            if (parts(a, b, c, d) && parts(c, d, a, b)) return true;
        }
    }
    return false;
}

std::vector<Contact> FindContacts(const std::vector<Collider*>& colliders) {
    std::vector<Contact> contacts;
    std::vector<Rect> bounds;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Object& object = colliders[i]->object();
        // Bounds are computed only once a listener turns up; with no TriggerHandler about, the
        // pass costs one lookup per collider.
        if (!object.Find<TriggerHandler>()) continue;
        while (bounds.size() < colliders.size()) bounds.push_back(colliders[bounds.size()]->WorldBounds());
        for (std::size_t j = 0; j < colliders.size(); ++j) {
            const Object& other = colliders[j]->object();
            if (&other == &object || &other.GetScene() != &object.GetScene() || !bounds[i].Touches(bounds[j]))
                continue;
            if (colliders[i]->Overlaps(*colliders[j])) contacts.push_back({colliders[i], colliders[j]});
        }
    }
    return contacts;
}

void Notify(const Contact& contact, void (TriggerHandler::*callback)(Collider&)) {
    if (contact.listener && contact.other) Dispatch(&contact.listener->object(), callback, *contact.other);
}

}  // namespace

Collider::Collider(Box box) : outline(Corners(Rect::Around({}, box.size))) {}

Collider::Collider(Circle circle) {
    for (int i = 0; i < CIRCLE_CORNERS; ++i) {
        outline.push_back(Direction(360.0f * static_cast<float>(i) / CIRCLE_CORNERS) * circle.radius);
    }
}

std::vector<Vec2> Collider::WorldOutline() const {
    const Affine toWorld = object().ToWorld();
    // An empty outline stands for the object's rectangle, read at each call so that it follows the
    // object's size. It also means there is a first point for WorldBounds and Overlaps to take.
    // The offset is added before the transform, so it turns and scales with the object.
    std::vector<Vec2> points = outline.empty() ? Corners(object().LocalRect()) : outline;
    for (Vec2& point : points) point = toWorld * (point + offset);
    return points;
}

Rect Collider::WorldBounds() const {
    const std::vector<Vec2> points = WorldOutline();
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = bounds.Union({point, point});
    return bounds;
}

bool Collider::Contains(Vec2 world) const {
    return IsInside(world, WorldOutline());
}

// Outlines whose edges do not cross are either apart or one lies wholly within the other, so one
// corner of each is enough to find containment.
bool Collider::Overlaps(const Collider& other) const {
    const std::vector<Vec2> mine = WorldOutline(), theirs = other.WorldOutline();
    return IsInside(mine.front(), theirs) || IsInside(theirs.front(), mine) || EdgesCross(mine, theirs);
}

std::vector<Collider*> Collider::At(Vec2 world, std::string_view group) {
    std::vector<Collider*> found = PerRun<Colliders>().enabled;
    std::erase_if(found, [&](const Collider* c) {
        return (!group.empty() && c->group != group) || !c->Contains(world);
    });
    return found;
}

void Collider::OnEnabled() {
    PerRun<Colliders>().enabled.push_back(this);
}

void Collider::OnDisabled() {
    std::erase(PerRun<Colliders>().enabled, this);
}

bool Collider::AnyContact() {
    return !PerRun<Colliders>().contacts.empty();
}

void Collider::UpdateTriggers() {
    Colliders& all = PerRun<Colliders>();
    const std::vector<Contact> now = FindContacts(all.enabled);
    // The new contacts are stored before any callback runs, and the loops walk local copies, so
    // erasing from the stored list does not disturb them.
    const std::vector<Contact> before = std::exchange(all.contacts, now);
    const auto holds = [](const auto& list, const Contact& c) {
        return std::ranges::find(list, c) != list.end();
    };
    for (const Contact& contact : before) {
        if (!holds(now, contact)) Notify(contact, &TriggerHandler::OnTriggerExit);
    }
    for (const Contact& contact : now) {
        // An earlier callback of this frame may have switched either side off.
        if (!contact.listener->IsActiveAndEnabled() || !contact.other->IsActiveAndEnabled()) {
            // A contact that was never announced is forgotten, or a later update would raise an
            // exit without an enter. One announced earlier stays stored, so that the next update
            // can raise its exit.
            if (!holds(before, contact)) std::erase(all.contacts, contact);
            continue;
        }
        Notify(contact,
               holds(before, contact) ? &TriggerHandler::OnTriggerStay : &TriggerHandler::OnTriggerEnter);
    }
}
