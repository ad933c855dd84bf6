/*
 * Keeps a layout of the text and a raster of that layout, and remakes each only when something it
 * depends on has changed. Refresh compares the text, style, box and fonts with those last laid
 * out, and Fit then looks for a font size that suits the box. Whatever reads the stored layout
 * calls Refresh first, because until then there may be none. Layout space has y pointing down from
 * the top of the block; ToObjectSpace turns it into the object's space.
 */
#include "engine/draw/Text.h"

#include <cairo.h>

#include "engine/core/Log.h"
#include "engine/draw/Fonts.h"

namespace {

constexpr float SHRINK_STEP = 0.93f;
constexpr float FIT_TOLERANCE = 0.05f;
constexpr float LIP_DARKENING = 0.25f;
constexpr float LONGEST_SIDE = 8000;

bool Fits(Vec2 size, Vec2 box) {
    return (box.x <= 0 || size.x <= box.x + FIT_TOLERANCE) && (box.y <= 0 || size.y <= box.y + FIT_TOLERANCE);
}

void PaintLayer(cairo_t* canvas, const TextLayout& layout, Color color, float outline) {
    cairo_set_source_rgb(canvas, color.r, color.g, color.b);
    layout.AddPath(canvas);
    if (outline > 0) {
        // A stroke lies half on each side of the path, so twice the width shows the full outline
        // outside the glyphs. The half inside is covered by the fill, for which the path is
        // preserved.
        cairo_set_line_width(canvas, outline * 2);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(canvas);
    }
    cairo_fill(canvas);
}

}  // namespace

TextLayout::Spec Text::SpecFor(float fontSize, float wrapWidth) const {
    return {text,        style.family, fontSize,     style.wrap ? wrapWidth : 0,
            style.align, style.bold,   style.markup, style.lineSpacing};
}

Vec2 Text::PreferredSize(float maxWidth) const {
    return TextLayout(SpecFor(style.size, maxWidth)).Size();
}

bool Text::IsAtRest() const {
    // True just when Refresh would return at once; the two conditions must change together.
    return layout && text == laidOutText && style == laidOutStyle && object().RectSize() == laidOutBox &&
           laidOutFonts == Fonts::Releases();
}

void Text::Refresh() {
    const Vec2 box = object().RectSize();
    const bool looksTheSame = layout && text == laidOutText && style == laidOutStyle && box == laidOutBox;
    // A layout holds the fonts it was shaped with; laid out again, it lets them go. It looks the same.
    if (looksTheSame && laidOutFonts == Fonts::Releases()) return;
    laidOutText = text;
    laidOutStyle = style;
    laidOutBox = box;
    laidOutFonts = Fonts::Releases();
    // A layout remade only for the sake of the fonts goes on using the old image.
    if (!looksTheSame) raster = nullptr;
    Fit(box);
}

void Text::Fit(Vec2 box) {
    const auto fits = [&] {
        return text.empty() || Fits(style.centersInk ? layout->Ink().Size() : layout->Size(), box);
    };
    // Tries 1, 0.93, 0.865 and so on, and last `minScale` itself, where it stops whether the text
    // fits or not. With 0.55 that is at most ten layouts.
    for (float shrink = 1;; shrink = std::max(style.minScale, shrink * SHRINK_STEP)) {
        layout = std::make_unique<TextLayout>(SpecFor(style.size * shrink, box.x));
        if (fits() || shrink <= style.minScale) break;
    }
    if (isUserInput) return;
    if (!fits()) Log::Problem("text overflows '{}': {}", object().name, text);
    if (layout->LacksGlyphs()) Log::Problem("missing glyph in '{}': {}", object().name, text);
}

Rect Text::ToObjectSpace(const Rect& inLayout) const {
    const Rect box = object().LocalRect();
    const Rect block = style.centersInk ? layout->Ink() : Rect{{0, 0}, layout->Size()};
    // The alignments count as 0, 1 or 2 halves of the room left over: a block 10 high in a box of
    // 30, set to Middle, starts 20 * 1 * 0.5 = 10 below the top.
    const Vec2 shares(static_cast<int>(style.align), static_cast<int>(style.verticalAlign));
    const Vec2 inset = (box.Size() - block.Size()) * shares * 0.5f - block.min;
    return Affine::From({box.min.x + inset.x, box.max.y - inset.y}, 0, {1, -1}) * inLayout;
}

Rect Text::BlockRect() {
    Refresh();
    return ToObjectSpace({{0, 0}, layout->Size()});
}

Rect Text::CharacterRect(int byteIndex) {
    Refresh();
    return ToObjectSpace(layout->CharacterRect(byteIndex));
}

std::vector<Color> Text::SpanColors() {
    Refresh();
    return layout->SpanColors();
}

void Text::Draw(Painter& painter) {
    Refresh();
    // Room on every side for the outline and the lip, and a little more for soft edges.
    Rect area = layout->Ink().Grown(style.outline + style.lip + 0.5f);
    if (layout->Ink().IsEmpty() || !painter.Shows(ToObjectSpace(area))) {
        raster = nullptr;
        return;
    }
    // Keeps the longer side near 8000 pixels at most: 1000 units get no more than 8 pixels each.
    const float limit = LONGEST_SIDE / std::max(area.Size().x, area.Size().y);
    const float wanted = std::min(scale.For(painter, painter.PixelsPerUnit()), limit);
    if (!raster || wanted != rasterScale || painter.grey != rasterIsGrey) {
        rasterScale = wanted;
        Rasterise(area, painter.grey);
    }
    const Vec2 pixels(raster->Width(), raster->Height());
    // The raster's size was rounded to whole pixels and one added, so the area is widened to
    // match; otherwise the image would be squeezed into it.
    area.max = area.min + pixels / rasterScale;
    painter.Image(raster, pixels, ToObjectSpace(area), style.color.a);
}

void Text::Rasterise(const Rect& area, bool grey) {
    const Vec2 pixels = area.Size() * rasterScale;
    raster = std::make_shared<Raster>(Round(pixels.x) + 1, Round(pixels.y) + 1);
    const Raster::Canvas canvas = raster->Open();
    cairo_scale(canvas.get(), rasterScale, rasterScale);
    // The darker copy goes first, moved down by the lip; the translation below takes that shift
    // back for the layers on top.
    cairo_translate(canvas.get(), -area.min.x, style.lip - area.min.y);
    const Color rim = style.outline > 0 ? style.outlineColor : style.color;
    if (style.lip > 0) PaintLayer(canvas.get(), *layout, rim.Darker(LIP_DARKENING), style.outline);
    cairo_translate(canvas.get(), 0, -style.lip);
    if (style.outline > 0) PaintLayer(canvas.get(), *layout, style.outlineColor, style.outline);
    // Painted opaque; the style's alpha is applied to the finished image in Draw, so the layers
    // beneath don't show through a faded text.
    layout->Fill(canvas.get(), style.color.WithAlpha(1));
    raster->Tint(Colors::WHITE, grey);
    rasterIsGrey = grey;
}
