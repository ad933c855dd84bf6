#pragma once

#include "games/math/chests/TreasureCountingManager.h"

enum class ChestGame { Counting, PictureAddition, Addition, Subtraction };

// The questions of a game at a menu level (0 to 3), and the highest number on its wheels.
struct ChestQuestions {
    std::vector<TreasureCountingManager::CountableObject> objects;
    int wheelTop = 9;
};

ChestQuestions QuestionsFor(ChestGame game, int level);
