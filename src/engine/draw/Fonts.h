#pragma once

struct _PangoContext;

// The fonts of the content folder, and no others, so that text looks the same on every machine.
namespace Fonts {

constexpr const char* DEFAULT_FAMILY = "Andika";

// Does its work once a process; any thread may call it.
void Install();
// The calling thread's own context, which no other thread uses.
_PangoContext* Context();
// Lets go of the fonts that the calling thread has opened, with the shapes of their glyphs: they pile up
// with every face, size and script drawn, and open again when next needed. Text lays out on the main
// thread, and pictures with text in them on the thread that rasterises them: each calls this for itself.
// Layouts made before stay whole.
void ReleaseUnused();
// How many times the calling thread has let go of its fonts.
int Releases();

}  // namespace Fonts
