#pragma once

#include "framework/GameStatistics.h"
#include "framework/records/PlayerProfile.h"
#include "profiles/data/StatisticsStore.h"

namespace Kuvo::Localization {
struct AppLocaleSettings;
}

namespace Kuvo::Profile {

class StatisticsSender;

// Records what the active child plays. Every operation is done, and on the disc, when it returns; posts
// follow in the background. Each is safe to call with no child loaded and with nothing open.
class PlayerProfileDataManager final : public GameStatistics {
public:
    explicit PlayerProfileDataManager(const Localization::AppLocaleSettings& appSettings);
    ~PlayerProfileDataManager() override;

    // Needs a UserDataApiGateway on the same object.
    void Init();

    void LoadProfileDataToActive(const PlayerProfile& profile);
    // False for a profile without an id.
    bool CreateNewProfileData(const PlayerProfile& profile);
    void ClearActiveProfileData();
    void DeleteProfileData(const std::string& profileId);
    const StatisticsPtr& ActiveProfileData() const { return activeProfileData; }
    bool HasActiveProfileData() const override { return activeProfileData != nullptr; }
    void SaveActiveProfileData();

    void StartAppSession();
    void EndAppSession();

    void StartGameSession(const GameSettings& currentGameSettings, const std::string& previousGameId,
                          bool fromRecommendation, const std::string& gameSubGroupId = {}) override;
    void EndGameSession(GameSessionStatus status) override;
    void StartGameSessionRound() override;
    void EndGameSessionRound(int correctAnswersCount, int incorrectAnswersCount,
                             int totalClicksCount) override;
    void SortAndSaveWrongAnswersList(const std::vector<std::string>& myList) override;

    // Both newest first.
    GameSessions GetProfileLatestGameSessions(const std::string& profileId);
    GameSessions GetActiveGameSessions() const;

private:
    static constexpr double newSessionAfterIdleTime = 30;

    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    bool IsRecordingGames() const;
    void LogStep(std::string_view step) const;
    void StoreOpenGame();
    void DropOpenRecords();
    void RetryFailedSaves();

    const Localization::AppLocaleSettings& appSettings;
    StatisticsStore store;
    std::unique_ptr<StatisticsSender> sender;
    StatisticsPtr activeProfileData;
    std::shared_ptr<AppSession> activeAppSession;
    std::shared_ptr<GameSession> activeGameSession;
    std::optional<GameSessionRound> activeGameSessionRound;
    std::map<std::string, GameSessions> profileIdToGameSessions;
    std::optional<DateTime> lastPauseTime;
};

}  // namespace Kuvo::Profile

using Kuvo::Profile::PlayerProfileDataManager;
