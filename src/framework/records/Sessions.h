#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/GameSessionStatus.h"
#include "platform/DateTime.h"

// The statistics tree. A record with an id has reached the backend; an empty text is an absent one.
namespace Kuvo::Profile {

struct GameSessionRound {
    DateTime startTime;
    DateTime endTime;
    int correctAnswersCount = 0;
    int incorrectAnswersCount = 0;
    int totalClicksCount = 0;
    std::string gameSessionId;  // The backend's to fill.
};

// One play of one game.
struct GameSession {
    std::string id;
    std::string gameId;
    std::string gameSubGroupId;
    std::string previousGameId;
    bool fromRecommendation = false;
    DateTime startTime;
    DateTime endTime;
    GameSessionStatus status{};
    std::string currentProfileId;
    std::vector<GameSessionRound> rounds;
    std::vector<std::string> incorrectAnswerList;  // Distinct, the most frequent first.
    std::string appSessionId;                      // The backend's to fill.
};

using GameSessions = std::vector<std::shared_ptr<GameSession>>;

// One stretch of use of the app by one child.
struct AppSession {
    std::string id;
    std::optional<DateTime> startTime;
    std::optional<DateTime> endTime;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystem;
    std::string appVersion;
    GameSessions gameSessions;
    std::string profileId;  // The backend's to fill.
};

// A game as the backend's exported tables describe it.
struct KuvoGame {
    std::string productId;
    int allowedMistakeCOUNT = 0;
    std::string category;
    int difficulty = 0;
    std::vector<std::string> keywords;
    std::string rounds;
};

// The distinct answers, the most frequent first; equally frequent ones in order of first appearance.
std::vector<std::string> ByFrequency(const std::vector<std::string>& answers);

}  // namespace Kuvo::Profile
