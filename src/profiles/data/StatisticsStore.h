#pragma once

#include <map>
#include <set>

#include "cloud/backend/PlayerProfileDataCache.h"

namespace Kuvo::Profile {

using StatisticsPtr = std::shared_ptr<PlayerProfileDataCache>;

// The children's statistics files. Each is read once a run into one shared object, so whoever saves
// it, however late, saves the newest state; and what was deleted is never written again.
class StatisticsStore {
public:
    // Empty for a child without a file; a file that cannot be read is set aside. Null for an id that
    // names no file.
    StatisticsPtr Open(const std::string& profileId);
    void Save(const StatisticsPtr& data);
    // Tries again to write the files whose last save failed.
    void RetryFailedSaves();
    void Delete(const std::string& profileId);

    bool IsKept(const StatisticsPtr& data) const;

    // From now on every save of `data` writes the game under way into `appSession` as well, as it stands,
    // so that a process that dies loses at most the round in play. The lists in memory, and so whatever is
    // posted, hold it only once it is closed. Saves at once.
    void KeepOpenGame(const StatisticsPtr& data, std::shared_ptr<AppSession> appSession,
                      std::shared_ptr<GameSession> game);
    // Whether the open game was written; it is then written no more.
    bool ForgetOpenGame();

private:
    struct OpenGame {
        StatisticsPtr data;
        std::shared_ptr<AppSession> appSession;
        std::shared_ptr<GameSession> game;
    };

    bool Write(const StatisticsPtr& data) const;

    std::map<std::string, StatisticsPtr> opened;
    std::set<StatisticsPtr> unsaved;
    std::optional<OpenGame> openGame;
};

}  // namespace Kuvo::Profile
