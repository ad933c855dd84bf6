#pragma once

#include <vector>

#include "engine/core/Color.h"

// The colours that letters to choose from are shown in, on white cards: ten hues that a child tells
// apart, each dark enough to read at 4.5:1 or more.
inline const std::vector<Color> LETTER_COLORS = {
    Color::Hex(0xBE1B4D),  // crimson
    Color::Hex(0xB5179E),  // magenta
    Color::Hex(0x3A255B),  // plum
    Color::Hex(0x4F5B73),  // slate
    Color::Hex(0x8F5E00),  // ochre
    Color::Hex(0x0B7A1F),  // green
    Color::Hex(0x1C64D8),  // blue
    Color::Hex(0xCC1010),  // red
    Color::Hex(0xB34A00),  // orange
    Color::Hex(0x000000),  // black
};
