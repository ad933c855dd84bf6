#pragma once

#include "shell/catalogue/GameSettings.h"

// The games that may follow one just played, each listed as often as it should be likely.
struct NextGameCandidates {
    std::vector<GameSettings*> games;
    bool isRandomSuggestion = false;  // None of them shares a keyword with the game played.
};

// Of the same subject: easier ones after too many mistakes, else harder ones; failing those, the nearest.
NextGameCandidates FindNextGames(std::vector<GameSettings*> offered, const GameSettings& played, int wrongAnswerCounter);
