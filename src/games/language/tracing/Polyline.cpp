/*
 * Measures along and around a path by walking its pieces in order. The path needs at least one
 * point, since PointAt and DistanceTo read an end without checking.
 */
#include "games/language/tracing/Polyline.h"

float Polyline::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

Vec2 Polyline::PointAt(float distance) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float piece = Distance(points[i - 1], points[i]);
        // With pieces 3 and 4 long, a distance of 5 leaves 2 after the first, so the point lies 2
        // into the second.
        if (distance < piece) return MoveTowards(points[i - 1], points[i], std::max(distance, 0.0f));
        distance -= piece;
    }
    return points.back();
}

float Polyline::HeadingAt(float distance) const {
    constexpr float REACH = 2;
    return AngleOf(PointAt(distance + REACH) - PointAt(distance - REACH));
}

float Polyline::DistanceTo(Vec2 point) const {
    float nearest = Distance(point, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], piece = points[i] - from;
        // A repeated point makes a piece of no length, which would divide by zero below.
        if (piece == Vec2{}) continue;
        const float along = Clamp01(Dot(point - from, piece) / Dot(piece, piece));
        nearest = std::min(nearest, Distance(point, from + piece * along));
    }
    return nearest;
}
