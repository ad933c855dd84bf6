#pragma once

#include <set>

#include "cloud/backend/UserDataApiGateway.h"
#include "profiles/data/StatisticsStore.h"

namespace Kuvo::Profile {

// Gets saved records to the backend in the background, never the same record twice at once, and saves
// the ids that come back.
class StatisticsSender : public Tracked {
public:
    static constexpr int LOCALLY_SAVED_GAME_SESSION_LIMIT = 50;

    StatisticsSender(StatisticsStore& store, AWS::UserDataApiGateway& gateway)
        : store(store), gateway(gateway) {}

    // An app session with this device's description.
    static std::shared_ptr<AppSession> NewAppSession();

    Task<> PostAppSession(StatisticsPtr data, std::shared_ptr<AppSession> session);
    Task<> PostGameSession(StatisticsPtr data, std::string appSessionId,
                           std::shared_ptr<GameSession> session);

    // Sends, one at a time, what earlier app sessions left unsent; then drops the oldest of the sent game
    // sessions beyond the limit. Call it while the child has no open app session.
    Task<> SendUnsentAndTrim(StatisticsPtr data);

private:
    Task<> RepostAppSession(StatisticsPtr data, std::shared_ptr<AppSession> stored);

    StatisticsStore& store;
    Ref<AWS::UserDataApiGateway> gateway;
    std::set<const void*> beingPosted;
};

}  // namespace Kuvo::Profile
