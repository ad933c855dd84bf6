/*
 * Chooses the pool for the next suggestion by trying ever weaker conditions: a shared keyword in
 * the easier or harder range, that range alone, both sides together, then the whole subject. The
 * helpers return new lists, so the caller's list is left as it was and the later steps can go back
 * to the full subject list.
 */
#include "shell/suggestion/SuggestionRule.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int maxDifficultyDifference = 400;

using Games = std::vector<GameSettings*>;

template <class Test>
Games Where(const Games& games, Test test) {
    Games matching;
    std::ranges::copy_if(games, std::back_inserter(matching), test);
    return matching;
}

Games RatedFromTo(const Games& games, int lowest, int highest) {
    return Where(games,
                 [&](auto* game) { return game->difficulty >= lowest && game->difficulty <= highest; });
}

Games OncePerSharedKeyword(const Games& games, const GameSettings& played) {
    Games weighted;
    for (GameSettings* game : games) {
        // A game that shares two keywords is added twice, so an even pick takes it twice as often
        // as one that shares one.
        for (const Keywords keyword : played.keywords) {
            if (std::ranges::count(game->keywords, keyword) > 0) weighted.push_back(game);
        }
    }
    return weighted;
}

}  // namespace

SuggestionCandidates FindSuggestionCandidates(const Games& games, const GameSettings& played,
                                              const GameSettings* excluded, int wrongAnswers) {
    const Games subject = Where(games, [&](const GameSettings* game) {
        return game->gameSubject == played.gameSubject && game != &played && game != excluded &&
               !game->disableGameSuggestion;
    });
    const int lowest = played.difficulty - maxDifficultyDifference;
    const int highest = played.difficulty + maxDifficultyDifference;
    // With 3 mistakes allowed and a difficulty of 1000, 3 wrong answers give 1001 to 1400 and 4
    // give 600 to 999.
    const Games window = wrongAnswers > played.allowedMistakeCounter
                             ? RatedFromTo(subject, lowest, played.difficulty - 1)
                             : RatedFromTo(subject, played.difficulty + 1, highest);

    if (Games related = OncePerSharedKeyword(window, played); !related.empty()) return {related, true};
    if (!window.empty()) return {window};
    // Takes in games of the same difficulty too, which both ranges above leave out.
    if (Games nearby = RatedFromTo(subject, lowest, highest); !nearby.empty()) return {nearby};
    return {subject};
}
