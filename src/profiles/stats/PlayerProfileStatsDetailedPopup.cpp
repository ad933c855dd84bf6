/*
 * Fills the detailed page for one chosen play. Two scopes meet here: the totals cover each of the
 * latest sessions with the same game id, while the mistakes and the date come from the chosen
 * session alone.
 */
#include "profiles/stats/PlayerProfileStatsDetailedPopup.h"

#include "localization/I18n.h"
#include "localization/catalogue/GameSettings.h"
#include "profiles/stats/SessionFigures.h"

namespace Kuvo::Profile {
namespace {

constexpr size_t SHOWN_MISTAKES = 3;

}  // namespace

void PlayerProfileStatsDetailedPopup::ShowDetailedStats(const PlayerProfileStatsContext& context,
                                                        const GameSessions& latestSessions) {
    statsViewProfileNameText->text = context.profile->playerName;
    statsViewGameIcon->picture = context.gameSettings->icon;
    statsViewGameTitle->text = context.gameSettings->gameTitle;
    statsViewDifficultyIcon->picture = context.difficulitySprite;
    statsViewCategoryIcon->picture = context.categorySprite;

    const GameTotals totals = SumUp(latestSessions, context.gameSession->gameId);
    totalPlayedCount->text = fmt::format("{}x", totals.played);
    unfinishedGameSessionCount->text = fmt::format("{}x", totals.unfinished);
    totalPlayedTime->text =
        FormatPlayTime(totals.seconds, I18n::GetText("CurrentTimeMin"), I18n::GetText("CurrentTime"));
    ShowTopMistakes(*context.gameSession);
}

void PlayerProfileStatsDetailedPopup::ShowTopMistakes(const GameSession& session) {
    std::vector<std::string> mistakes = ByFrequency(session.incorrectAnswerList);
    // The size is capped first because resize would pad a shorter list with empty strings, which
    // would then count as mistakes.
    mistakes.resize(std::min(mistakes.size(), SHOWN_MISTAKES));
    topIncorrectAnswerHolder->SetActive(!mistakes.empty());
    noMistakesHolder->SetActive(mistakes.empty());
    // Both faces, with and without mistakes, carry a date, so all are set whichever is shown.
    for (const Ref<Text>& date : sessionDates) date->text = session.endTime.FormatLocal(datePattern);
    topIncorrectAnswerText->text.clear();
    for (const std::string& mistake : mistakes) {
        // Each mistake ends its own line, the last one too, so the text box needs room for one
        // more line.
        topIncorrectAnswerText->text += I18nStaticTextTranslator::LocalizeText(mistake) + "\n";
    }
}

}  // namespace Kuvo::Profile
