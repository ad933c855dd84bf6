#include "engine/draw/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <thread>

#include "engine/assets/Assets.h"

namespace Fonts {
namespace {

std::thread::id contextThread;

PangoContext* MakeContext() {
    contextThread = std::this_thread::get_id();
    FcConfig* config = FcConfigCreate();
    std::error_code noFolder;
    for (const auto& font : std::filesystem::directory_iterator(Assets::Folder() / "fonts", noFolder)) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(font.path().c_str()));
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);

    // Unhinted, so that one layout holds at every scale.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    return context;
}

}  // namespace

void Install() {
    Context();
}

PangoContext* Context() {
    static PangoContext* const context = MakeContext();
    return context;
}

void ReleaseUnused() {
    // Each thread has a font map of its own, made at its first text, but Context() shares the one of the
    // thread that made it.
    PangoFontMap* const own = pango_cairo_font_map_get_default();
    const bool isShared =
        own == pango_context_get_font_map(Context()) && std::this_thread::get_id() != contextThread;
    if (PANGO_IS_FC_FONT_MAP(own) && !isShared) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(own));
}

}  // namespace Fonts

// Fontconfig links its patterns by offsets, which the leak checker takes for lost memory.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
