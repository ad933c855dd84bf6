/*
 * Packs the active children into rows and aligns the block of rows in the object. LateUpdate
 * compares a fresh measurement with the one that Arrange stored, by object and size. A child that
 * other code has moved therefore stays there until one of these changes.
 */
#include "engine/ui/Layout.h"

std::vector<Layout::Cell> Layout::Measure() const {
    std::vector<Cell> cells;
    for (Object* child : object().Children()) {
        if (child->IsActive()) cells.push_back({child, child->RectSize()});
    }
    return cells;
}

bool Layout::IsAtRest() const {
    return arrangedSize == object().RectSize() && arranged == Measure();
}

void Layout::LateUpdate() {
    if (arrangedSize != object().RectSize() || arranged != Measure()) Arrange();
}

void Layout::Arrange() {
    for (Object* child : object().Children()) {
        // Inner layouts go first, because they may resize their objects, and Measure reads those
        // sizes.
        if (Layout* inner = child->Find<Layout>()) inner->Arrange();
    }
    arranged = Measure();
    const auto columns = static_cast<std::size_t>(std::max(1, style.columns));
    std::vector<Vec2> rows;
    for (std::size_t i = 0; i < arranged.size(); ++i) {
        // Starting one gap short cancels the gap added before the first cell: widths 30 and 20
        // with a gap of 5 give 55.
        if (i % columns == 0) rows.emplace_back(-style.gap.x, 0);
        rows.back() = {rows.back().x + style.gap.x + arranged[i].size.x,
                       std::max(rows.back().y, arranged[i].size.y)};
    }
    Vec2 block{0, rows.empty() ? 0 : -style.gap.y};
    for (const Vec2 row : rows) block = {std::max(block.x, row.x), block.y + style.gap.y + row.y};

    for (int axis = 0; style.fitsSize && axis < 2; ++axis) {
        if (object().stretch[axis] == 0) object().size[axis] = block[axis] + 2 * style.padding[axis];
    }
    arrangedSize = object().RectSize();
    const Vec2 room = arrangedSize - style.padding * 2.0f;
    // Heights count upwards from the middle: with room 100, block 40 and align.y 1, the rows start
    // at 50.
    Vec2 corner{0, (block.y + (room.y - block.y) * style.align.y) / 2};
    for (std::size_t i = 0; i < arranged.size(); ++i) {
        const Vec2 row = rows[i / columns];
        if (i % columns == 0) corner.x = ((room.x - row.x) * style.align.x - row.x) / 2;
        const Vec2 size = arranged[i].size;
        Object& child = *arranged[i].object;
        child.anchor = {};
        child.position = corner + Vec2{size.x, -row.y} * 0.5f + child.pivot * size * 0.5f;
        corner.x += size.x + style.gap.x;
        if (i % columns == columns - 1) corner.y -= row.y + style.gap.y;
    }
}
