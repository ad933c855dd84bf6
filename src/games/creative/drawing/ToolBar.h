#pragma once

#include "games/creative/drawing/DrawingGameManager.h"

// The row of tools under the canvas. A tool's tray of colours or stamps takes the row's place while
// it is open.
class ToolBar final : public Component {
public:
    static ToolBar& Build(Object& parent, DrawingGameManager& game,
                          const std::vector<DrawingCatalogue::Entry>& stamps);

private:
    Object& AddTray(std::string name);
    Object& AddPalette(std::string name, bool fills);
    Object& AddStampTray(const std::vector<DrawingCatalogue::Entry>& stamps);
    Button& AddTool(std::string name, Picture icon);
    void Open(Object& row);
    void SetMarker();
    void ShowCurrentTool();

    Ref<DrawingGameManager> game;
    Ref<Object> tools;
    Ref<Object> brushTool;
    Ref<Object> bucketTool;
    Ref<Object> eraserTool;
    Ref<Sprite> sizeIcon;
    std::size_t currentBrush = 0;
};
