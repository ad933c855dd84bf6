/*
 * Records play for one active profile at a time, as app sessions that hold games, which hold
 * rounds. Loading a profile closes the last one's session, sends what is unsent and opens a new
 * session; finished games are added to it, saved through the store and posted through the sender.
 * An open app session implies active profile data, and an open game implies an open app session. A
 * game under way is also stored after each round and on pause, in case the app is closed.
 */
#include "profiles/PlayerProfileDataManager.h"

#include "engine/scene/Object.h"
#include "localization/AppLocaleSettings.h"
#include "platform/Platform.h"
#include "profiles/data/StatisticsSender.h"

namespace Kuvo::Profile {
namespace {

constexpr std::string_view LOGGER_PREFIX = "PlayerProfileDataManager: ";
constexpr float SAVE_RETRY_INTERVAL = 3;
constexpr int LISTED_GAME_SESSIONS = StatisticsSender::LOCALLY_SAVED_GAME_SESSION_LIMIT;

}  // namespace

PlayerProfileDataManager::PlayerProfileDataManager(const AppLocaleSettings& appSettings)
    : appSettings(appSettings) {}

// Defaulted where StatisticsSender is complete, as a unique_ptr must see the whole type to delete
// it.
PlayerProfileDataManager::~PlayerProfileDataManager() = default;

// Must run before a profile is loaded, since loading uses the sender unchecked.
void PlayerProfileDataManager::Init() {
    sender = std::make_unique<StatisticsSender>(store, object().Get<AWS::UserDataApiGateway>());
}

void PlayerProfileDataManager::LoadProfileDataToActive(const PlayerProfile& profile) {
    const StatisticsPtr data = store.Open(profile.id);
    // Loading the active profile again leaves its session running.
    if (data && data == activeProfileData) return;
    // Also when the new child cannot be loaded: what follows is not the last child's play.
    if (activeProfileData) EndAppSession();
    // Only now, since EndAppSession saves and posts under the previous data.
    activeProfileData = data;
    if (!data) return Log::Error("{}Unable to load profile data, missing profile id.", LOGGER_PREFIX);

    LogStep("Loading profile data");
    // Runs before StartAppSession adds its record, so this pass meets only earlier sessions.
    sender->SendUnsentAndTrim(data);
    profileIdToGameSessions[profile.id] = data->GetLatestGameSessions(LISTED_GAME_SESSIONS);
    StartAppSession();
}

bool PlayerProfileDataManager::CreateNewProfileData(const PlayerProfile& profile) {
    if (profile.id.empty()) {
        Log::Warning("{} Unable to create new profile data, missing profile id.", LOGGER_PREFIX);
        return false;
    }
    Log::Info("{}Creating new profile data for {}", LOGGER_PREFIX, profile.id);
    LoadProfileDataToActive(profile);
    return true;
}

void PlayerProfileDataManager::ClearActiveProfileData() {
    Log::Info("{}Clearing active profile data.", LOGGER_PREFIX);
    if (activeProfileData) EndAppSession();
    activeProfileData = nullptr;
}

void PlayerProfileDataManager::DeleteProfileData(const std::string& profileId) {
    Log::Info("{}Deleting profile data for {}", LOGGER_PREFIX, profileId);
    if (activeProfileData && activeProfileData->profileId == profileId) {
        // Cleared first, so that DropOpenRecords does not save data that is about to be deleted.
        activeProfileData = nullptr;
        DropOpenRecords();
    }
    profileIdToGameSessions.erase(profileId);
    store.Delete(profileId);
}

void PlayerProfileDataManager::SaveActiveProfileData() {
    if (activeProfileData) store.Save(activeProfileData);
}

void PlayerProfileDataManager::StartAppSession() {
    if (activeAppSession) EndAppSession();
    if (!activeProfileData) return;
    LogStep("Start app session");
    activeAppSession = StatisticsSender::NewAppSession();
    activeAppSession->startTime = DateTime::Now();
    activeAppSession->appVersion = appSettings.bundleVersion;
    // The profile data shares this record with activeAppSession, so games added later are saved
    // with it.
    activeProfileData->localAppSessions.push_back(activeAppSession);
    sender->PostAppSession(activeProfileData, activeAppSession);
}

void PlayerProfileDataManager::EndAppSession() {
    if (!activeAppSession)
        return Log::Warning("{}End app session. No active app session found.", LOGGER_PREFIX);
    if (!activeAppSession->gameSessions.empty()) {
        LogStep("End app session");
        activeAppSession->endTime = DateTime::Now();
        // Closed before the save and the post, so that both can include this last game.
        if (activeGameSession) EndGameSession(GameSessionStatus::Unfinished);
        SaveActiveProfileData();
        sender->PostAppSession(activeProfileData, activeAppSession);
    }
    DropOpenRecords();
}

void PlayerProfileDataManager::StartGameSession(const GameSettings& currentGameSettings,
                                                const std::string& previousGameId, bool fromRecommendation,
                                                const std::string& gameSubGroupId) {
    if (!IsRecordingGames()) return;
    // A game still open is recorded as unfinished rather than lost.
    if (activeGameSession) EndGameSession(GameSessionStatus::Unfinished);
    LogStep("Start game session");
    // End time and status are filled in at once, so a copy stored before the game ends is already
    // a complete record.
    activeGameSession =
        std::make_shared<GameSession>(GameSession{.gameId = currentGameSettings.productId,
                                                  .gameSubGroupId = gameSubGroupId,
                                                  .previousGameId = previousGameId,
                                                  .fromRecommendation = fromRecommendation,
                                                  .startTime = DateTime::Now(),
                                                  .endTime = DateTime::Now(),
                                                  .status = GameSessionStatus::Unfinished,
                                                  .currentProfileId = activeProfileData->profileId});
}

void PlayerProfileDataManager::EndGameSession(GameSessionStatus status) {
    if (!IsRecordingGames()) return;
    if (!activeGameSession)
        return Log::Warning("{}End game session. No active game session found.", LOGGER_PREFIX);
    LogStep("End game session");
    // The stored copy of the open game gives way to the finished record, which is added and saved
    // below.
    store.ForgetOpenGame();
    const auto session = std::exchange(activeGameSession, nullptr);
    session->endTime = DateTime::Now();
    session->status = status;
    activeAppSession->gameSessions.push_back(session);
    // This list runs newest first, the app session's own list oldest first.
    GameSessions& latest = profileIdToGameSessions[activeProfileData->profileId];
    latest.insert(latest.begin(), session);
    SaveActiveProfileData();
    // While the app session has no id, the game is not posted from here; it stays in the saved
    // data.
    if (!activeAppSession->id.empty())
        sender->PostGameSession(activeProfileData, activeAppSession->id, session);
}

void PlayerProfileDataManager::StartGameSessionRound() {
    if (!IsRecordingGames()) return;
    LogStep("Start game session round");
    activeGameSessionRound = {.startTime = DateTime::Now()};
}

void PlayerProfileDataManager::EndGameSessionRound(int correctAnswersCount, int incorrectAnswersCount,
                                                   int totalClicksCount) {
    if (!IsRecordingGames()) return;
    // Taken out before the checks, so the round is closed even when no game is open to receive it.
    const auto round = std::exchange(activeGameSessionRound, std::nullopt);
    if (!round)
        return Log::Warning("{}End game session round. No active game session round found.", LOGGER_PREFIX);
    LogStep("End game session round");
    if (!activeGameSession) return;
    activeGameSession->rounds.push_back({.startTime = round->startTime,
                                         .endTime = DateTime::Now(),
                                         .correctAnswersCount = correctAnswersCount,
                                         .incorrectAnswersCount = incorrectAnswersCount,
                                         .totalClicksCount = totalClicksCount});
    StoreOpenGame();
}

// The game under way reads as one left before its end, with the rounds finished so far.
void PlayerProfileDataManager::StoreOpenGame() {
    // Needs an open game; both callers check. The end time moves to now at each call, so a game
    // cut off reads as ending when it was last stored.
    activeGameSession->endTime = DateTime::Now();
    store.KeepOpenGame(activeProfileData, activeAppSession, activeGameSession);
}

void PlayerProfileDataManager::SortAndSaveWrongAnswersList(const std::vector<std::string>& myList) {
    if (activeGameSession)
        std::ranges::copy(ByFrequency(myList), back_inserter(activeGameSession->incorrectAnswerList));
}

GameSessions PlayerProfileDataManager::GetProfileLatestGameSessions(const std::string& profileId) {
    const StatisticsPtr data = store.Open(profileId);
    if (!data) return {};
    // An existing entry wins over the list just read, as EndGameSession has been adding new games
    // to it.
    return profileIdToGameSessions.try_emplace(profileId, data->GetLatestGameSessions(LISTED_GAME_SESSIONS))
        .first->second;
}

GameSessions PlayerProfileDataManager::GetActiveGameSessions() const {
    if (!activeAppSession) return {};
    // Reversed to put the newest game first.
    return {activeAppSession->gameSessions.rbegin(), activeAppSession->gameSessions.rend()};
}

void PlayerProfileDataManager::OnFirstFrame() {
    Every(SAVE_RETRY_INTERVAL, SAVE_RETRY_INTERVAL, [this] { RetryFailedSaves(); });
}

// The profiles themselves are kept among the preferences.
void PlayerProfileDataManager::RetryFailedSaves() {
    store.RetryFailedSaves();
    Prefs().RetryFailedWrite();
}

void PlayerProfileDataManager::OnAppPause(bool paused) {
    RetryFailedSaves();
    if (paused) {
        lastPauseTime = DateTime::Now();
        // A backgrounded app may be closed without a word.
        if (activeGameSession) StoreOpenGame();
        SaveActiveProfileData();
        Prefs().Save();
        return;
    }
    // Without an earlier pause the idle time counts as 0. With newSessionAfterIdleTime at 60, a
    // return after 60 seconds keeps the session and one after 61 replaces it, unless a game is
    // open.
    const double idleSeconds = lastPauseTime ? DateTime::Now().SecondsSince(*lastPauseTime) : 0;
    if (idleSeconds <= newSessionAfterIdleTime || activeGameSession) return;
    Log::Info("The app was idle for {:.1f} seconds. Starting new app session.", idleSeconds);
    lastPauseTime.reset();
    StartAppSession();
}

void PlayerProfileDataManager::OnAppQuit() {
    if (activeAppSession) EndAppSession();
    // The last chance for a save that failed, the one just made by EndAppSession included.
    store.RetryFailedSaves();
}

bool PlayerProfileDataManager::IsRecordingGames() const {
    // A true result also guarantees activeAppSession and, through it, activeProfileData to the
    // methods that ask first.
    return activeAppSession && appSettings.profileLocaleSettings.hasDataCollectionEnabled;
}

void PlayerProfileDataManager::LogStep(std::string_view step) const {
    // Callers must have active profile data; its id is read unchecked.
    Log::Info("{}{} for {}", LOGGER_PREFIX, step, activeProfileData->profileId);
}

// ForgetOpenGame runs in any case; the save follows only when it returns true and a profile is
// still active.
void PlayerProfileDataManager::DropOpenRecords() {
    // What was written of a dropped game goes too.
    if (store.ForgetOpenGame() && activeProfileData) SaveActiveProfileData();
    activeAppSession = nullptr;
    activeGameSession = nullptr;
    activeGameSessionRound.reset();
}

}  // namespace Kuvo::Profile
