#pragma once

#include "engine/Game.h"

// One cell of the board. It shows the colour of a piece held over it and knows whether a piece is
// locked onto it.
class HexCell final : public Component {
public:
    static constexpr float HOVER_ALPHA = 0.5f;

    Ref<Sprite> cellRenderer;
    bool IsOccupied = false;
    Color originalColor;

    // Hovered, the cell takes the colour given, or keeps its own, at half strength.
    void SetHovered(bool isHovered, std::optional<Color> color = std::nullopt) {
        if (!isHovered) return ResetColor();
        cellRenderer->color = color.value_or(cellRenderer->color).WithAlpha(HOVER_ALPHA);
    }
    void ResetColor() { cellRenderer->color = originalColor; }

private:
    void OnCreated() override {
        cellRenderer = object().Get<Sprite>();
        originalColor = cellRenderer->color;
    }
};
