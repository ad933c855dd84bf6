#pragma once

struct _PangoContext;

// The fonts of the content folder, and no others, so that text looks the same on every machine.
namespace Fonts {

constexpr const char* DEFAULT_FAMILY = "Andika";

// Does its work once a process.
void Install();
_PangoContext* Context();

}  // namespace Fonts
