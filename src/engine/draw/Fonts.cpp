#include "engine/draw/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <mutex>

#include "engine/assets/Assets.h"

namespace Fonts {
namespace {

std::once_flag installed;
thread_local int releases = 0;

void UseOwnFonts() {
    FcConfig* config = FcConfigCreate();
    std::error_code noFolder;
    for (const auto& font : std::filesystem::directory_iterator(Assets::Folder() / "fonts", noFolder)) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(font.path().c_str()));
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

PangoContext* MakeContext() {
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

// The text library's objects may be used by one thread at a time, and its default font map is one per
// thread: each thread that lays out text, or draws pictures with text in them, has a context of its own
// over its own font map, and nothing of either ever reaches another thread.
struct ThreadFonts {
    std::unique_ptr<PangoContext, void (*)(void*)> context{nullptr, g_object_unref};

    PangoContext* Get() {
        if (!context) context.reset(MakeContext());
        return context.get();
    }
};

thread_local ThreadFonts own;

}  // namespace

void Install() {
    std::call_once(installed, UseOwnFonts);
}

PangoContext* Context() {
    Install();
    return own.Get();
}

void ReleaseUnused() {
    // Clearing a font map's caches in place pulls them from under the text library's own threads, which
    // may still be matching fonts for it. Instead the thread lets go of its map, which is freed once the
    // last layout, font and match that hold it are done, and opens a fresh one at its next text.
    own.context.reset();
    pango_cairo_font_map_set_default(nullptr);
    ++releases;
}

int Releases() {
    return releases;
}

}  // namespace Fonts

// Fontconfig links its patterns by offsets, which the leak checker takes for lost memory.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
