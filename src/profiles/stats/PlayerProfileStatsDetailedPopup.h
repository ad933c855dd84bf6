#pragma once

#include "profiles/stats/GameSessionStatRow.h"

namespace Kuvo::Profile {

// How a child has done in one game: the totals of the latest plays, and the mistakes of the chosen one.
class PlayerProfileStatsDetailedPopup final : public Component {
public:
    Ref<Text> statsViewProfileNameText;
    Ref<Sprite> statsViewGameIcon;
    Ref<Text> statsViewGameTitle;
    Ref<Text> totalPlayedCount;
    Ref<Text> totalPlayedTime;
    Ref<Text> unfinishedGameSessionCount;
    Ref<Object> topIncorrectAnswerHolder;
    Ref<Text> topIncorrectAnswerText;
    Ref<Sprite> statsViewDifficultyIcon;
    Ref<Sprite> statsViewCategoryIcon;
    Ref<Object> noMistakesHolder;         // Shown in the place of the mistakes when there are none.
    std::vector<Ref<Text>> sessionDates;  // The date of the chosen play.
    const char* datePattern = "%d/%m/%Y";

    void ShowDetailedStats(const PlayerProfileStatsContext& context, const GameSessions& latestSessions);

private:
    void ShowTopMistakes(const GameSession& session);
};

}  // namespace Kuvo::Profile
