#pragma once

#include <map>

#include "engine/Game.h"
#include "framework/WordTable.h"

// The pieces that the two explorer games, where a child opens a box of things and taps them to hear
// their names, are built from.
namespace ExplorerParts {

// The open box lies above a row of category buttons, inside the play field.
constexpr Vec2 BOX_AT{26, 16};
constexpr Vec2 CARD_SIZE{80, 80};  // Of a thing.
constexpr float BUTTON_SIZE = 46;
// Of thing `place` of three within its box, and of button `number` of four.
Vec2 PlaceInBox(int place);
Vec2 ButtonPlace(int number);

// How a tapped thing or a chosen button is drawn: in full colour once it has been met.
struct Look {
    bool grey = false;
    float alpha = 1;

    void ApplyTo(Object& object) const {
        object.grey = grey;
        object.alpha = alpha;
    }
};
// How a thing that has not been tapped yet is drawn.
constexpr Look UNMET{.grey = true, .alpha = 0.7f};

// A container of things whose trigger "switchState" slides it up into view and back down out of it.
// It stays active while away, so that what was tapped in it is still counted.
Animator& AddSlidingContainer(Object& container);

// A card with a thing on it: the card is the pressable holder, its child 0 the body that moves, with an
// animator of the booleans "isActive" and "isDown", the integer "clickAnim" (1 to 3) and the trigger
// "trigger"; the body's child 0 shows the picture, in the UNMET look.
Button& AddThing(Object& parent, std::string name, Vec2 size, Picture picture);

// The card's body and picture.
Animator& BodyOf(Object& thing);
Sprite& PictureOf(Object& thing);

// The things of the word table, by their ids.
std::map<std::string, Word> WordsById();

// A round button that sinks while "isDown" and stands raised while "isActive".
Animator& AddRaisingMotion(Object& button);

}  // namespace ExplorerParts
