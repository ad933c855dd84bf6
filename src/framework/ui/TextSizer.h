#pragma once

#include <limits>

#include "engine/draw/Text.h"

// Keeps its object just large enough for a text, within limits.
class TextSizer final : public Component {
public:
    enum Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    bool ResizeTextObject = true;
    Vec2 Padding{};
    Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    Vec2 MinSize{};
    Mode ControlAxes = Both;
    bool AlignToCenter = false;

    explicit TextSizer(Text& text) : text(text) {}

    // Fits now, changed or not.
    void Refresh();

private:
    void OnCreated() override { Refresh(); }
    void Update() override;

    Ref<Text> text;
    std::string lastText;
    Mode lastControlAxes = None;
    Vec2 lastSize{};
};
