#pragma once

#include <vector>

#include "localization/catalogue/GameSettings.h"

// The games from which the next one is drawn. A game stands once for every keyword that it shares with
// the one just played, which makes it that much likelier.
struct SuggestionCandidates {
    std::vector<GameSettings*> games;
    bool sharesKeyword = false;
};

// Looks among `games` of the same subject for easier ones after too many mistakes and for harder ones
// otherwise; failing that for any nearby, and then for any at all. Never offers `played` or `excluded`.
SuggestionCandidates FindSuggestionCandidates(const std::vector<GameSettings*>& games,
                                              const GameSettings& played, const GameSettings* excluded,
                                              int wrongAnswers);
