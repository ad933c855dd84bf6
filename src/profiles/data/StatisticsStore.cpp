/*
 * Keeps one shared cache of statistics for each opened profile and writes it to that profile's
 * file. The pointer itself is the proof of validity: IsKept compares it with the opened one, so
 * work that outlives a Delete can no longer write. Failed writes wait in unsaved for
 * RetryFailedSaves, and a game in progress is added to the file but not to the list in memory.
 */
#include "profiles/data/StatisticsStore.h"

#include "engine/core/Log.h"
#include "framework/utils/FileManager.h"
#include "framework/utils/SaveDataManager.h"
#include "platform/Files.h"

namespace Kuvo::Profile {
namespace {

using namespace Utils;
using SaveDataManager::SaveJsonData;

PlayerProfileDataCache Read(const std::string& profileId) {
    PlayerProfileDataCache data(profileId);
    const std::string file = data.FileNameToUseForData();
    try {
        // A missing file is no error and leaves the new cache as it is.
        if (FileManager::DoesFileExist(file) && !SaveDataManager::LoadJsonData(data)) {
            throw std::runtime_error("The file cannot be read");
        }
    } catch (const std::exception& error) {
        Log::Error("PlayerProfileDataManager: {} is damaged and was set aside. {}", file, error.what());
        Files::SetAside(FileManager::FullPath(file));
        // A load that failed midway may have left some sessions behind.
        data.localAppSessions.clear();
    }
    data.profileId = profileId;  // What a file says never chooses which file is written.
    return data;
}

}  // namespace

StatisticsPtr StatisticsStore::Open(const std::string& profileId) {
    // The id becomes part of a file name, so any other kind is refused with null, which callers
    // must expect.
    if (!Files::IsPlainName(profileId)) return nullptr;
    StatisticsPtr& data = opened[profileId];
    if (!data) data = std::make_shared<PlayerProfileDataCache>(Read(profileId));
    return data;
}

void StatisticsStore::Save(const StatisticsPtr& data) {
    // Taken out first, so that only a failed write puts it back.
    unsaved.erase(data);
    if (!IsKept(data)) return;
    FileManager::CreateDirectory(PlayerProfileDataCache::FolderToUseForData());
    if (!Write(data)) unsaved.insert(data);
}

bool StatisticsStore::Write(const StatisticsPtr& data) const {
    if (!openGame || openGame->data != data) return SaveJsonData(*data);
    GameSessions& games = openGame->appSession->gameSessions;
    // Added just for the write and removed again, so the game is not there twice when it is later
    // recorded as finished.
    games.push_back(openGame->game);
    const bool isWritten = SaveJsonData(*data);
    games.pop_back();
    return isWritten;
}

void StatisticsStore::KeepOpenGame(const StatisticsPtr& data, std::shared_ptr<AppSession> appSession,
                                   std::shared_ptr<GameSession> game) {
    openGame = OpenGame{data, std::move(appSession), std::move(game)};
    Save(data);
}

bool StatisticsStore::ForgetOpenGame() {
    // Answers whether a game was open. The file keeps it until the next save.
    return std::exchange(openGame, std::nullopt).has_value();
}

void StatisticsStore::RetryFailedSaves() {
    // The set is emptied before the loop, because Save changes it and puts new failures back.
    for (const StatisticsPtr& data : std::exchange(unsaved, {})) Save(data);
}

void StatisticsStore::Delete(const std::string& profileId) {
    if (!Files::IsPlainName(profileId)) return;
    // From here on IsKept refuses pointers still held elsewhere, so a late Save cannot bring the
    // file back.
    opened.erase(profileId);
    if (openGame && openGame->data->profileId == profileId) openGame.reset();
    FileManager::DeleteFile(PlayerProfileDataCache::FileNameToUseForData(profileId));
}

bool StatisticsStore::IsKept(const StatisticsPtr& data) const {
    const auto found = opened.find(data->profileId);
    // An equal id is not enough: after a Delete and a new Open, the old pointer no longer matches.
    return found != opened.end() && found->second == data;
}

}  // namespace Kuvo::Profile
