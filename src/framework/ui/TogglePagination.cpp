/*
 * Init rebuilds the row of dots, centred on the object, and Select restyles them all by matching
 * the page number to each dot's place among the children.
 */
#include "framework/ui/TogglePagination.h"

#include "engine/draw/Shape.h"

namespace {

constexpr float DOT_SIZE = 4.5f;
constexpr float DOT_SPACING = 9;
constexpr Color CURRENT_COLOR = Color::Hex(0x2EC4B6);
constexpr Color OTHER_COLOR = Color::Hex(0x2B2D52).WithAlpha(0.2f);

}  // namespace

void TogglePagination::Init(int pages) {
    object().DestroyChildren();
    for (int page = 0; page < pages; ++page) {
        // Three dots lie at -9, 0 and 9, two at -4.5 and 4.5.
        const float x = DOT_SPACING * static_cast<float>(2 * page + 1 - pages) / 2;
        object()
            .AddChild("Dot", {.at = {x, 0}, .size = Vec2(DOT_SIZE), .active = pages > 1})
            .Add<Shape>(OTHER_COLOR, Shape::ROUND);
    }
    Select(0);
}

void TogglePagination::Select(int page) {
    for (Object* dot : object().Children()) {
        const bool isCurrent = dot->SiblingIndex() == page;
        dot->Get<Shape>().color = isCurrent ? CURRENT_COLOR : OTHER_COLOR;
        dot->SetScale(isCurrent ? 1.3f : 1);
    }
}
