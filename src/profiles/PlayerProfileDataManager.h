#pragma once

#include "engine/scene/Component.h"
#include "framework/records/PlayerProfile.h"
#include "profiles/data/StatisticsStore.h"

struct GameSettings;

namespace Kuvo::Localization {
struct AppLocaleSettings;
}

namespace Kuvo::Profile {

class StatisticsSender;

// Records what the active child plays. Every operation is done, and on the disc, when it returns; posts
// follow in the background. Each is safe to call with no child loaded and with nothing open.
class PlayerProfileDataManager final : public Component {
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
    void SaveActiveProfileData();

    void StartAppSession();
    void EndAppSession();

    // An empty id is an absent one. A game session that is still open is closed as unfinished.
    void StartGameSession(const GameSettings& currentGameSettings, const std::string& previousGameId,
                          bool fromRecommendation, const std::string& gameSubGroupId = {});
    void EndGameSession(GameSessionStatus status);
    void StartGameSessionRound();
    void EndGameSessionRound(int correctAnswersCount, int incorrectAnswersCount, int totalClicksCount);
    void SortAndSaveWrongAnswersList(const std::vector<std::string>& myList);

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
    void DropOpenRecords();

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
