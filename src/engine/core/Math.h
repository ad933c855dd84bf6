#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

// World space has y up and its origin in the screen's centre. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * PI / 180;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
// Not clamped: t outside 0..1 goes beyond the ends.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}
// Halves go to the even neighbour.
inline int Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * 180 / PI;
}
Vec2 Normalized(Vec2 v);  // Zero stays zero.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
float MoveTowards(float from, float to, float maxStep);

// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const;
    bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    bool Touches(const Rect& other) const;
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A map from one 2D space to another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Rect operator*(const Rect& rect) const;  // The bounds of the mapped rectangle.
    Affine operator*(const Affine& inner) const;
    Affine Inverse() const;
    bool IsFlat() const { return std::abs(Cross(x, y)) < 1e-8f; }
    bool IsUpright() const { return std::abs(x.y) < 1e-5f && std::abs(y.x) < 1e-5f; }
};
