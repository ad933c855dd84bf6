/*
 * Narrows the offered games to the subject played, then to a range of difficulty, and returns
 * those with a shared keyword if there are any. Otherwise it returns the range, widened to both
 * sides if empty, and at last the whole subject, marked as random.
 */
#include "shell/suggestion/NextGame.h"

namespace {

constexpr int maxDifficultyDifference = 400;

}  // namespace

NextGameCandidates FindNextGames(std::vector<GameSettings*> offered, const GameSettings& played, int wrongAnswerCounter) {
    std::erase_if(offered, [&](const GameSettings* game) {
        return game == &played || game->gameSubject != played.gameSubject || game->disableGameSuggestion;
    });
    // Both ends count: at difficulty 1000, harderBy(1, 400) keeps 1001 to 1400.
    const auto harderBy = [&](int least, int most) {
        std::vector<GameSettings*> window = offered;
        std::erase_if(window, [&](const GameSettings* game) {
            return game->difficulty < played.difficulty + least || game->difficulty > played.difficulty + most;
        });
        return window;
    };
    // The allowed number itself still leads to harder games.
    std::vector<GameSettings*> window = played.allowedMistakeCounter < wrongAnswerCounter ? harderBy(-maxDifficultyDifference, -1)
                                                                                         : harderBy(1, maxDifficultyDifference);
    std::vector<GameSettings*> related;
    for (GameSettings* game : window) {
        for (const Keywords keyword : played.keywords) {
            if (std::ranges::count(game->keywords, keyword) > 0) related.push_back(game);
        }
    }
    if (!related.empty()) return {related};
    if (window.empty()) window = harderBy(-maxDifficultyDifference, maxDifficultyDifference);
    return {window.empty() ? offered : window, true};
}
