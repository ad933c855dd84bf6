#pragma once

#include "engine/assets/Picture.h"

// One tappable picture of a round in the games that ask the child to find pictures: what it shows,
// whether it answers the question and whether the child has tapped it. A game keeps one for each of
// its picture places, anew every round.
struct ClickableSpriteData {
    Picture sprite;
    bool isCorrect = false;
    bool isTagged = false;
    int scale = 0;
};
