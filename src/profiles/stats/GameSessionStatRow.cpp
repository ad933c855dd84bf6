/*
 * Fills one already built row of the play list from its context. The result takes one of three
 * forms, a tick, a percentage or a dash, and ShowScore sees to it that just one is visible. The
 * fields must be bound before Init runs, since it writes through them.
 */
#include "profiles/stats/GameSessionStatRow.h"

#include "localization/catalogue/GameSettings.h"
#include "profiles/stats/SessionFigures.h"

namespace Kuvo::Profile {
namespace {

constexpr int HIGHEST_BAD_SCORE = 50;

std::string GetGameTitle(const GameSettings& game, const GameSession& session) {
    if (session.gameSubGroupId.empty()) return game.gameTitle;
    return game.gameTitle + " " + game.GetGroupTitle(session.gameSubGroupId);
}

}  // namespace

void GameSessionStatRow::Init(int serialNumber, const PlayerProfileStatsContext& context) {
    serialNumberText->text = fmt::format("{}.", serialNumber);
    date->text = context.gameSession->endTime.FormatLocal(datePattern);
    gameName->text = GetGameTitle(*context.gameSettings, *context.gameSession);
    difficultyImage->picture = context.difficulitySprite;
    categoryImage->picture = context.categorySprite;
    ShowScore(*context.gameSettings, *context.gameSession);
}

void GameSessionStatRow::ShowScore(const GameSettings& game, const GameSession& session) {
    const bool isTicked = game.scoreCheckMark && session.status == GameSessionStatus::Finished;
    const bool isScored = !isTicked && session.status != GameSessionStatus::Unfinished;
    const std::optional<int> percent = isScored ? CalculateSessionScore(session) : std::nullopt;
    checkMark->color = goodScoreColor;
    checkMark->object().SetActive(isTicked);
    // The dash stands for an unfinished play and also for a finished one whose score can't be
    // worked out.
    minusMark->object().SetActive(!isTicked && !percent);
    score->text = percent ? fmt::format("{}%", *percent) : "";
    // An empty optional compares as less than any number, so this is valid without a percentage.
    // 50 is still bad, 51 is good.
    score->style.color = percent > HIGHEST_BAD_SCORE ? goodScoreColor : badScoreColor;
}

}  // namespace Kuvo::Profile
