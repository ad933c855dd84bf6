/*
 * Implements the vector, rectangle and affine map operations that are not inline.
 */
#include "engine/core/Math.h"

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    // Arriving exactly within reach prevents overshooting and swinging around the target.
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Touches(const Rect& other) const {
    // Rectangles that merely share an edge count as touching.
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

Rect Rect::Intersection(const Rect& other) const {
    // Disjoint rectangles give a max below min, which IsEmpty reports.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is the x axis turned a quarter counter-clockwise.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::operator*(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // A 4 by 2 rectangle turned by 90 degrees gets the extent 2 by 4.
    const Vec2 extent{std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                      std::abs(x.y) * size.x + std::abs(y.y) * size.y};
    return Rect::Around(*this * rect.Center(), extent);
}

Affine Affine::operator*(const Affine& inner) const {
    // The inner map is applied first.
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
}

Affine Affine::Inverse() const {
    // A flat map has no inverse; the identity stands in.
    if (IsFlat()) return {};
    const float determinant = Cross(x, y);
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // The inverse's origin is still zero here, so this product applies only its axes.
    inverse.origin = -(inverse * origin);
    return inverse;
}
