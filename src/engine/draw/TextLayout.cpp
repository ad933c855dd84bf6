/*
 * Shapes text with Pango and draws its glyphs as cairo paths. The constructor lets Pango break the
 * text into lines at a fixed shaping size, then stacks those lines itself at an even height and
 * stores where each baseline starts. Measuring and drawing both work from these stored lines
 * instead of Pango's own vertical positions. `unitsPerPixel` leads from the shaping size to the
 * font size asked for, and Pango's integers are PANGO_SCALE to a pixel.
 */
#include "engine/draw/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/draw/Fonts.h"

namespace {

// All text is shaped at one size and scaled, so that each font is loaded once.
constexpr float SHAPING_PIXELS = 64;
constexpr float HALF_CAP_HEIGHT = 0.35f;
constexpr float LINE_HEIGHT = 1.25f;
constexpr float TALL_SCRIPT_LINE_HEIGHT = 1.45f;

// In UTF-8 this byte begins U+0800 to U+0FFF: the scripts with vowel signs above and below.
bool HasTallScript(const std::string& text) {
    // Later bytes of a character lie between 0x80 and 0xBF, so a match is always the start of one.
    return text.find('\xE0') != std::string::npos;
}

void Configure(PangoLayout* layout, const TextLayout::Spec& spec) {
    PangoFontDescription* font = pango_font_description_new();
    // Pango tries the families in turn, so the default ones supply what the requested family
    // lacks.
    const std::string families = (spec.family.empty() ? "" : spec.family + ",") + Fonts::DEFAULT_FAMILY;
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, spec.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, SHAPING_PIXELS * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    // Pango needs valid UTF-8; this makes a repaired copy, which GLib must free.
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(spec.text.c_str(), -1), g_free);
    (spec.markup ? pango_layout_set_markup : pango_layout_set_text)(layout, valid.get(), -1);
    if (spec.wrapWidth > 0) {
        // The width is brought to the shaping size: 90 units at font size 9 are 640 pixels. The
        // cap keeps the product with PANGO_SCALE within an int.
        const float width = std::min(spec.wrapWidth / spec.fontSize * SHAPING_PIXELS, 1e6f);
        // One unit more, so that rounding doesn't wrap a line that just fits.
        pango_layout_set_width(layout, Round(width * PANGO_SCALE) + 1);
    }
}

// The colour that markup gives a run, if any.
std::optional<Color> ForegroundOf(const PangoLayoutRun& run, float alpha) {
    // The loop runs to the end, so the last foreground in the list wins. The alpha is the
    // caller's.
    std::optional<Color> color;
    for (GSList* item = run.item->analysis.extra_attrs; item; item = item->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(item->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& value = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
            constexpr float FULL = 65535;
            color = Color{value.red / FULL, value.green / FULL, value.blue / FULL, alpha};
        }
    }
    return color;
}

}  // namespace

TextLayout::TextLayout(const Spec& spec)
    : layout(pango_layout_new(Fonts::Context()), g_object_unref),
      unitsPerPixel(spec.fontSize / SHAPING_PIXELS),
      lineHeight(spec.fontSize * spec.lineSpacing *
                 (HasTallScript(spec.text) ? TALL_SCRIPT_LINE_HEIGHT : LINE_HEIGHT)) {
    Configure(layout.get(), spec);
    const float toUnits = unitsPerPixel / PANGO_SCALE;
    std::vector<Rect> inks;
    for (int i = 0; i < pango_layout_get_line_count(layout.get()); ++i) {
        PangoRectangle inked, logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout.get(), i), &inked, &logical);
        // Sets the baseline below the middle of the line by half the height of a capital. At font
        // size 10 with the usual spacing a line is 12.5 high, and its baseline lies 6.25 + 3.5 =
        // 9.75 below its top.
        const float baseline = size.y + lineHeight / 2 + spec.fontSize * HALF_CAP_HEIGHT;
        lines.push_back({{0, baseline}, static_cast<float>(logical.width) * toUnits});
        inks.push_back({Vec2(inked.x, inked.y) * toUnits,
                        Vec2(inked.x + inked.width, inked.y + inked.height) * toUnits});
        size = {std::max(size.x, lines.back().width), size.y + lineHeight};
    }
    // Lines can be aligned only now that the widest is known: with an alignment of 1, a line of 30
    // in a block of 50 starts at 10.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Vec2& start = lines[i].baselineStart;
        start.x = (size.x - lines[i].width) * static_cast<float>(spec.align) / 2;
        const Rect placed{start + inks[i].min, start + inks[i].max};
        // A line without ink, such as one of spaces, is left out, and the first with ink starts
        // the union; an empty rectangle would draw the origin into it.
        if (!placed.IsEmpty()) ink = ink.IsEmpty() ? placed : ink.Union(placed);
    }
}

bool TextLayout::LacksGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
}

Rect TextLayout::CharacterRect(int byteIndex) const {
    // The index counts bytes in the text that Pango holds, which for markup is the text without
    // its tags. One out of range is moved to the nearest end.
    const int index =
        std::clamp(byteIndex, 0, static_cast<int>(std::strlen(pango_layout_get_text(layout.get()))));
    int line = 0, leading = 0, trailing = 0;
    pango_layout_index_to_line_x(layout.get(), index, false, &line, &leading);
    pango_layout_index_to_line_x(layout.get(), index, true, nullptr, &trailing);
    const auto x = [&](int offset) {
        // Pango gives the offset from the start of the line, so the line's own aligned start is
        // added.
        return lines.at(line).baselineStart.x + static_cast<float>(offset) * unitsPerPixel / PANGO_SCALE;
    };
    const float top = static_cast<float>(line) * lineHeight;
    return {{x(leading), top}, {x(trailing), top + lineHeight}};
}

void TextLayout::AddPath(cairo_t* canvas) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cairo_save(canvas);
        cairo_move_to(canvas, lines[i].baselineStart.x, lines[i].baselineStart.y);
        cairo_scale(canvas, unitsPerPixel, unitsPerPixel);
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), static_cast<int>(i));
        pango_cairo_layout_line_path(canvas, line);
        // Restoring undoes the scale but keeps the path, which isn't part of cairo's saved state.
        // The caller can thus stroke all lines at once, with a width in its own units.
        cairo_restore(canvas);
    }
}

// Visits each run of glyphs with the canvas's current point at its origin, in the layout's scale.
template <class Visit>
void TextLayout::ForEachRun(Visit visit) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), static_cast<int>(i));
        int x = 0;
        for (GSList* item = line->runs; item; item = item->next) {
            auto* run = static_cast<PangoLayoutRun*>(item->data);
            // `x` is the sum of the widths of the runs before, in Pango units; moving the canvas
            // there is left to the visitor.
            visit(*run, lines[i].baselineStart, x);
            x += pango_glyph_string_get_width(run->glyphs);
        }
    }
}

void TextLayout::Fill(cairo_t* canvas, Color plain) const {
    ForEachRun([&](PangoLayoutRun& run, Vec2 baselineStart, int x) {
        // Runs are filled one by one, unlike the single path of AddPath, because each may have its
        // own colour. A colour from markup takes its alpha from `plain`.
        const Color color = ForegroundOf(run, plain.a).value_or(plain);
        cairo_save(canvas);
        cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
        cairo_move_to(canvas, baselineStart.x, baselineStart.y);
        cairo_scale(canvas, unitsPerPixel, unitsPerPixel);
        // Comes after the scaling, so the run's offset is given in shaping pixels.
        cairo_rel_move_to(canvas, static_cast<double>(x) / PANGO_SCALE, 0);
        pango_cairo_glyph_string_path(canvas, run.item->analysis.font, run.glyphs);
        cairo_fill(canvas);
        cairo_restore(canvas);
    });
}

std::vector<Color> TextLayout::SpanColors() const {
    std::vector<Color> colors;
    ForEachRun([&](const PangoLayoutRun& run, Vec2, int) {
        const auto color = ForegroundOf(run, 1);
        // Each colour is listed once, in the order in which the runs first show it.
        if (color && std::ranges::find(colors, *color) == colors.end()) colors.push_back(*color);
    });
    return colors;
}
