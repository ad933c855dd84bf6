/*
 * Keeps the points its object has passed as timed marks, oldest at the front and newest at the
 * back, and draws them as strokes through neighbouring marks.
 */
#include "engine/draw/Trail.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"

namespace {

// An even trail is drawn in pieces, so that growing it redraws only its tip.
constexpr std::size_t SEGMENTS_PER_PIECE = 24;

}  // namespace

void Trail::AddPoint(Vec2 world) {
    if (marks.empty() || Distance(marks.back().position, world) >= minStep)
        marks.push_back({world, Time::Now()});
}

void Trail::LateUpdate() {
    while (!marks.empty() && Time::Now() - marks.front().time > lifetime) marks.pop_front();
    if (emitting) AddPoint(object().WorldPosition());
}

void Trail::Draw(Painter& painter) {
    painter.toScreen = object().GetScene().camera.ToScreen();
    // A piece has a single width, so a tapering trail needs one per segment.
    const std::size_t step = startWidth == endWidth ? SEGMENTS_PER_PIECE : 1;
    for (std::size_t first = 0; first + 1 < marks.size(); first += step) {
        const float along = static_cast<float>(first + 1) / static_cast<float>(marks.size() - 1);
        PathDraw piece{.color = color, .width = Lerp(endWidth, startWidth, along)};
        // The last point of a piece is also the first of the next, so no gap shows: 30 marks of an
        // even trail give 0 to 24 and 24 to 29.
        for (std::size_t i = first; i <= first + step && i < marks.size(); ++i) {
            piece.points.push_back(marks[i].position);
        }
        if (piece.width > 0) painter.Path(std::move(piece));
    }
}
