#pragma once

#include "engine/scene/Object.h"

struct LayoutStyle {
    static constexpr int ROW = 1 << 20;  // As `columns`: never start a new row.

    int columns = 1;
    Vec2 gap{};
    Vec2 padding{};
    Vec2 align{};           // Where the rows lie in the rectangle; one of Anchor, or the centre.
    bool fitsSize = false;  // The object takes the size of its contents, on axes that don't stretch.
};

// Keeps the active children of its object in rows, left to right and top to bottom, by their sizes.
// It moves them only when the set of children or a size has changed.
class Layout final : public Component {
public:
    LayoutStyle style;

    explicit Layout(LayoutStyle style = {}) : style(style) {}

    // Places the children now instead of at the end of the frame.
    void Arrange();

private:
    struct Cell {
        Ref<Object> object;
        Vec2 size;

        bool operator==(const Cell&) const = default;
    };

    void LateUpdate() override;
    bool IsAtRest() const override;
    std::vector<Cell> Measure() const;

    std::vector<Cell> arranged;
    Vec2 arrangedSize{};
};
