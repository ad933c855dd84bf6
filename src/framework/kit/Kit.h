#pragma once

#include "engine/Game.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "framework/kit/Palette.h"

class Keyboard;

// The one set of pictures, panels and controls that every screen is built from. Each function adds
// one child to `parent`. A control's name is what the test driver lists it under.
namespace Kit {

// Sizes in units, from the pixels they come to at 1280x720.
constexpr float ANSWER_SIZE = 116 / 3.6f;  // The least for a child's answer.
constexpr float BUTTON_SIZE = 88 / 3.6f;
constexpr float KEY_SIZE = 84 / 3.6f;  // A keyboard's keys are never under 56 px.
constexpr float LIP = 2;
constexpr float CORNER_RADIUS = 7;
constexpr float EDGE_MARGIN = 6;
// The least contrast of a text, and of an answer's letter or digit, with what it stands on.
constexpr float LEGIBLE_CONTRAST = 4.5f;

// White or ink, whichever reads better on the background.
Color InkOn(Color background);

// The place of a round button in a corner of the screen, or `slot` buttons inwards from it.
Placement Corner(Vec2 anchor, int slot = 0);

Sprite& Image(Object& parent, Picture picture, const Placement& placement, Color tint = Colors::WHITE);
Text& Label(Object& parent, std::string text, const Placement& placement, TextStyle style = {});
// A flat shape with no lip.
Shape& Box(Object& parent, std::string name, const Placement& placement, Color color, float radius = 0);

// A 1600x960 picture that fills the screen behind everything in its scene.
Sprite& Backdrop(Object& parent, Picture picture);
// A raised sheet that stops the pointer.
Object& Panel(Object& parent, std::string name, const Placement& placement, Color color = Palette::CREAM);
// Darkens and blocks all that lies behind it; `parent` should fill the screen.
Object& Scrim(Object& parent);

// A pressable tile to put a picture or a letter on.
Button& Card(Object& parent, std::string name, const Placement& placement, Color color = Palette::WHITE);
// A disc with an icon, which is the child "icon"; of BUTTON_SIZE unless the placement gives a size.
Object& Disc(Object& parent, std::string name, Picture icon, Placement placement, Color color);
// A Disc whose hit area reaches EDGE_MARGIN beyond it.
Button& RoundButton(Object& parent, std::string name, Picture icon, Placement placement,
                    Color color = Palette::WHITE);
// A pill with a text, which is the child "label".
Button& TextButton(Object& parent, std::string name, std::string text, const Placement& placement,
                   Color color = Palette::MASCOT);
Toggle& Switch(Object& parent, std::string name, Placement placement);
InputField& Field(Object& parent, std::string name, std::string placeholder, const Placement& placement);

// A masked list whose `content` lays its children out and grows with them.
ScrollView& Scroller(Object& parent, std::string name, const Placement& placement, ScrollView::Axis axis,
                     LayoutStyle layout = {});
// Lays its children out, centred.
Object& Grid(Object& parent, std::string name, const Placement& placement, LayoutStyle layout);

struct KeyboardStyle {
    bool hasBackSpace = true;
    bool hasEnter = false;
    int maxColumns = 11;
    Color keyColor = Palette::WHITE;
};
// An on-screen keyboard of `letters` in rows that fill the placement's width, keys at most KEY_SIZE.
Keyboard& OnScreenKeyboard(Object& parent, const Placement& placement,
                           const std::vector<std::string>& letters, KeyboardStyle style = {});

// Gives the object an animator whose trigger "trigger" pops it in and out by turns, with the states
// "hidden", "in", "shown" and "out". It takes the pointer only while in or shown.
Animator& ShowAndHide(Object& object, bool startsShown = false);
// Gives the object the animator states that the game framework plays for a right and a wrong answer.
Animator& AnswerFeedback(Object& object);

}  // namespace Kit
