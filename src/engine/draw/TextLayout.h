#pragma once

#include <string>

#include "engine/draw/Raster.h"

struct _PangoLayout;

enum class Align { Left, Center, Right };

// Shaped and wrapped text. Its space has the origin at the block's top left, y down, in world units.
// Lines are evenly spaced with capitals centred in them, whatever fonts they fall back on.
class TextLayout {
public:
    struct Spec {
        std::string text;
        std::string family;
        float fontSize = 0;
        float wrapWidth = 0;  // 0 never wraps.
        Align align = Align::Center;
        bool bold = true;
        bool markup = false;
        float lineSpacing = 1;

        bool operator==(const Spec&) const = default;
    };

    explicit TextLayout(const Spec& spec);

    Vec2 Size() const { return size; }
    const Rect& Ink() const { return ink; }
    bool LacksGlyphs() const;
    // The cell of the character at that byte of the text; past the last one, of no width.
    Rect CharacterRect(int byteIndex) const;

    // Adds the glyphs' outlines to the current path. Filled as outlines, glyphs leave no images behind in
    // the font library's caches, which keep every size of every font that was shown.
    void AddPath(_cairo* canvas) const;
    // Fills the glyphs as AddPath outlines them, each run in the colour its markup gives it, else in
    // `plain`.
    void Fill(_cairo* canvas, Color plain) const;
    // The colours that markup gives parts of the text, in the order they first appear.
    std::vector<Color> SpanColors() const;

private:
    template <class Visit>
    void ForEachRun(Visit visit) const;

    struct LinePlace {
        Vec2 baselineStart;
        float width;
    };

    std::unique_ptr<_PangoLayout, void (*)(void*)> layout;
    std::vector<LinePlace> lines;
    float unitsPerPixel;
    float lineHeight;
    Vec2 size{};
    Rect ink;
};
