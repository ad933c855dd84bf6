#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/TextLayout.h"

enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 9;  // The font's em, in units; 3.6 pixels each at 1280x720.
    Color color = Color::Hex(0x2B2D52);
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = true;
    bool wrap = true;
    float minScale = 0.55f;   // The text shrinks as far as this to fit its box.
    bool centersInk = false;  // Centres the drawn shape instead of the line: for a lone letter.
    bool markup = false;      // Pango's, such as <span color="#FF7A59">.
    float outline = 0;
    Color outlineColor = Colors::WHITE;
    float lip = 0;  // A darker copy shows this far below.
    std::string family = {};
    // Times the font's usual distance between lines: room for things set into the text.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

// Shaped text in any of our scripts, inside its object's rectangle. A side of length 0 sets no limit.
// Text that overflows even at its smallest, or lacks a glyph, is logged as a problem.
class Text final : public Drawable {
public:
    std::string text;
    TextStyle style;
    bool isUserInput = false;  // What a person typed is no defect of ours, whatever it holds.

    explicit Text(std::string text = {}, TextStyle style = {})
        : text(std::move(text)), style(std::move(style)) {}

    // The size at the full font size, wrapped at `maxWidth` when that is given.
    Vec2 PreferredSize(float maxWidth = 0) const;

    // These two are in the object's space.
    Rect BlockRect();
    Rect CharacterRect(int byteIndex);
    // The colours that markup gives parts of the text, beside the style's own.
    std::vector<Color> SpanColors();

    void Draw(Painter& painter) override;

private:
    void LateUpdate() override { Refresh(); }
    bool IsAtRest() const override;
    void OnDisabled() override { raster = nullptr; }

    TextLayout::Spec SpecFor(float fontSize, float wrapWidth) const;
    void Refresh();
    void Fit(Vec2 box);
    Rect ToObjectSpace(const Rect& inLayout) const;
    void Rasterise(const Rect& area, bool grey);

    std::unique_ptr<TextLayout> layout;
    std::string laidOutText;
    TextStyle laidOutStyle;
    Vec2 laidOutBox{};
    int laidOutFonts = 0;

    std::shared_ptr<Raster> raster;
    RasterScale scale;
    float rasterScale = 0;
    bool rasterIsGrey = false;
};
