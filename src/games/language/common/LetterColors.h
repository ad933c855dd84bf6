#pragma once

#include <vector>

#include "engine/core/Color.h"

// The colours that letters to choose from are shown in.
inline const std::vector<Color> LETTER_COLORS = {
    Color::Bytes(190, 27, 77),   Color::Bytes(234, 171, 171), Color::Bytes(58, 37, 91),
    Color::Bytes(178, 178, 178), Color::Bytes(255, 220, 61),  Color::Bytes(12, 160, 21),
    Color::Bytes(28, 115, 226),  Color::Bytes(245, 7, 7),     Color::Bytes(255, 144, 0),
    Color::Bytes(0, 0, 0),
};
