/*
 * Reads a set of figures from text, one to a line: group, name, speech key and picture separated
 * by tabs, then a field for each stroke. Lines and strokes keep their order.
 */
#include "games/language/tracing/Figure.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/assets/Assets.h"

namespace {

Polyline ParseStroke(const std::string& field) {
    Polyline stroke;
    std::istringstream numbers(field);
    // Reads pairs until one is incomplete: "0 0 5 -3" gives two points, and a lone number at the
    // end is dropped.
    for (Vec2 point; numbers >> point.x >> point.y;) stroke.points.push_back(point);
    return stroke;
}

Figure ParseFigure(const std::string& line) {
    Figure figure;
    std::istringstream fields(line);
    std::string speechKey, picture;
    for (std::string* field : {&figure.group, &figure.name, &speechKey, &picture})
        std::getline(fields, *field, '\t');
    figure.clip = Speech(speechKey);
    if (!picture.empty()) figure.picture = Picture(picture);
    for (std::string field; std::getline(fields, field, '\t');) figure.strokes.push_back(ParseStroke(field));
    return figure;
}

}  // namespace

Rect Figure::Bounds() const {
    // Needs a first stroke with a point. Starting from that point keeps the origin out of the
    // bounds.
    const Vec2 first = strokes.at(0).points.at(0);
    Rect bounds{first, first};
    for (const Polyline& stroke : strokes) {
        for (const Vec2 point : stroke.points) bounds = bounds.Union({point, point});
    }
    return bounds;
}

std::vector<Figure> ReadFigures(std::string_view set) {
    std::vector<Figure> figures;
    std::istringstream lines(Assets::ReadText(fmt::format("data/tracing/{}.txt", set)));
    for (std::string line; std::getline(lines, line);) figures.push_back(ParseFigure(line));
    return figures;
}
