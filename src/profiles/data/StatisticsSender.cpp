/*
 * Posts app sessions and their game sessions through the gateway and stores the ids it fills in.
 * An id marks a record as sent, and beingPosted holds the addresses of records under way. Since
 * each wait lets other code run, the methods ask the store whether the data is still kept before
 * they post. A game needs its app session's id, so the app session goes first.
 */
#include "profiles/data/StatisticsSender.h"

#include "platform/Platform.h"

namespace Kuvo::Profile {
namespace {

using AppSessions = std::vector<std::shared_ptr<AppSession>>;

bool IsSent(const std::shared_ptr<GameSession>& session) {
    return !session->id.empty();
}

void Trim(const AppSessions& appSessions, int limit) {
    // With a limit of 50 and 53 sent games the surplus is 3, and the first three sent ones go.
    // Unsent games neither count nor use it up, because the test for them comes first. With 20
    // sent it starts at -30 and nothing goes.
    std::ptrdiff_t surplus = -limit;
    for (const auto& appSession : appSessions)
        surplus += std::ranges::count_if(appSession->gameSessions, IsSent);
    for (const auto& appSession : appSessions) {
        std::erase_if(appSession->gameSessions,
                      [&](const auto& session) { return IsSent(session) && surplus-- > 0; });
    }
}

}  // namespace

std::shared_ptr<AppSession> StatisticsSender::NewAppSession() {
    const DeviceInfo device = Platform::Current().desktop->Device();
    return std::make_shared<AppSession>(AppSession{
        .deviceModel = device.model, .deviceType = device.type, .operatingSystem = device.operatingSystem});
}

Task<> StatisticsSender::PostAppSession(StatisticsPtr data, std::shared_ptr<AppSession> session) {
    // The post of its end waits for that of its start, to carry the id instead of making a second record.
    co_await Until{[&] { return !beingPosted.contains(session.get()); }};
    if (!store.IsKept(data)) co_return;
    const std::string idBefore = session->id;
    beingPosted.insert(session.get());
    co_await gateway->SaveAppSession(data->profileId, session);
    beingPosted.erase(session.get());
    // An app session without games is not worth a save, as SendUnsentAndTrim drops it anyway.
    if (session->id != idBefore && !session->gameSessions.empty()) store.Save(data);
}

Task<> StatisticsSender::PostGameSession(StatisticsPtr data, std::string appSessionId,
                                         std::shared_ptr<GameSession> session) {
    // The insertion is also the test for a post under way. It stands last, so that leaving early
    // for another reason does not leave the record marked.
    if (IsSent(session) || !store.IsKept(data) || !beingPosted.insert(session.get()).second) co_return;
    const bool wasTaken = co_await gateway->SaveGameSession(data->profileId, appSessionId, session);
    beingPosted.erase(session.get());
    if (wasTaken) store.Save(data);
}

Task<> StatisticsSender::SendUnsentAndTrim(StatisticsPtr data) {
    std::erase_if(data->localAppSessions,
                  [](const auto& appSession) { return appSession->gameSessions.empty(); });
    // A copy, because the list may change during the waits. Trim then touches only these earlier
    // app sessions.
    const AppSessions earlier = data->localAppSessions;
    for (const auto& appSession : earlier) {
        co_await RepostAppSession(data, appSession);
        for (const auto& session : GameSessions(appSession->gameSessions)) {
            // If the app session still has no id, its games stay unsent for a later call.
            if (!appSession->id.empty()) co_await PostGameSession(data, appSession->id, session);
        }
    }
    Trim(earlier, LOCALLY_SAVED_GAME_SESSION_LIMIT);
    store.Save(data);
}

// An app session that never ended, or never reached the backend, goes there as a new record.
Task<> StatisticsSender::RepostAppSession(StatisticsPtr data, std::shared_ptr<AppSession> stored) {
    co_await Until{[&] { return !beingPosted.contains(stored.get()); }};
    // Without an end time, the end of the last game stands in for it. Clearing the id leads to the
    // new record below.
    if (!stored->endTime && !stored->gameSessions.empty()) {
        stored->endTime = stored->gameSessions.back()->endTime;
        stored->id.clear();
    }
    if (!stored->id.empty() || !store.IsKept(data)) co_return;
    const auto record = NewAppSession();
    record->startTime = stored->startTime;
    record->endTime = stored->endTime;
    // Marks the stored session, not the new record, since that is the one others wait for.
    beingPosted.insert(stored.get());
    co_await gateway->SaveAppSession(data->profileId, record);
    beingPosted.erase(stored.get());
    // If no id came back, this stays empty and the next call tries again.
    stored->id = record->id;
}

}  // namespace Kuvo::Profile
