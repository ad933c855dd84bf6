/*
 * Names the colours shared by the screens as compile-time constants. Kit::InkOn chooses between
 * WHITE and INK, so changing either can alter which one a button's text gets.
 */
#pragma once

#include "engine/core/Color.h"

namespace Palette {

constexpr Color WHITE = Colors::WHITE;
constexpr Color INK = Color::Hex(0x2B2D52);
constexpr Color SOFT_INK = Color::Hex(0x6B6E94);
// Slightly darkened, this is a switch's track when off and a text field's border.
constexpr Color MIST = Color::Hex(0xE3E1F0);
constexpr Color CREAM = Color::Hex(0xFFF6E0);
constexpr Color SUN = Color::Hex(0xFFC533);
constexpr Color MASCOT = Color::Hex(0x2EC4B6);
constexpr Color CAPE = Color::Hex(0xE8503F);
constexpr Color SKY = Color::Hex(0x9BDBFF);

// The five subjects.
constexpr Color LETTERS = Color::Hex(0xFF7A59);
constexpr Color NUMBERS = Color::Hex(0x3D9BFF);
constexpr Color LOGIC = Color::Hex(0x9B6BFF);
constexpr Color WORLD = Color::Hex(0x3FB950);
constexpr Color ART = Color::Hex(0xFF6FA8);

}  // namespace Palette
