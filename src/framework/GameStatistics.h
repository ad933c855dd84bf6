#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/records/GameSessionStatus.h"

struct GameSettings;

// What a game tells the statistics of the child who plays it. The profiles' recorder implements it;
// every call is safe with no child loaded and with nothing open.
class GameStatistics : public Component {
public:
    // An empty id is an absent one. A game session that is still open is closed as unfinished.
    virtual void StartGameSession(const GameSettings& currentGameSettings, const std::string& previousGameId,
                                  bool fromRecommendation, const std::string& gameSubGroupId = {}) = 0;
    virtual void EndGameSession(GameSessionStatus status) = 0;
    virtual void StartGameSessionRound() = 0;
    virtual void EndGameSessionRound(int correctAnswersCount, int incorrectAnswersCount,
                                     int totalClicksCount) = 0;
    virtual void SortAndSaveWrongAnswersList(const std::vector<std::string>& myList) = 0;
    // True while a child's statistics are loaded.
    virtual bool HasActiveProfileData() const = 0;
};
