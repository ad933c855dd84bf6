#pragma once

#include "framework/kit/Dialog.h"

// The room that the two picture games share: the paper, the buttons beside it and the sheets over it.
namespace Studio {

constexpr int PAPER_WIDTH = 1350;  // In pixels.
constexpr int PAPER_HEIGHT = 900;
constexpr float PAPER_SCALE = 240 / 13.5f;  // From the paper's space, of 100 pixels a unit, to the world.
constexpr float TOOLS_Y = -82.5f;           // The middle of the row under the paper.

// Below the back button and the mascot.
constexpr Layer SHEET_LAYER = Layer::Foreground;
constexpr int SHEET_ORDER = 10;
constexpr int PROMPT_ORDER = 20;

// Makes the mascot small enough to speak from beside the paper, above the tools.
void MoveMascotAside(Scene& scene);

// The object whose sprite shows the picture being worked on.
Object& Paper(Object& parent);

// A round button in the column to the right (`side` 1) or left (-1) of the paper, `row` places down.
Button& SideButton(Object& parent, std::string name, Picture icon, int side, int row, Color color);

Button& SaveButton(Object& parent);
Button& GalleryButton(Object& parent);

// A wide, hidden dialog that its close button hides again.
Kit::Dialog Sheet(Object& screen, const std::string& name, std::string title);

// A picture with a white mount around its rectangle.
Sprite& Framed(Object& parent, Picture picture, const Placement& placement);

// A sheet of cards to choose a picture from; `choose` gets the index of the one tapped. Answers the
// button that opens the sheet.
Button& PictureMenu(Object& screen, const std::vector<Picture>& pictures, std::function<void(int)> choose);

}  // namespace Studio
