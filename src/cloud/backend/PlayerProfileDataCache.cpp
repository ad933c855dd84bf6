/*
 * Turns one child's statistics into JSON and back, names the file for them, and picks out the
 * latest plays.
 */
#include "cloud/backend/PlayerProfileDataCache.h"

#include "cloud/AWSJsonUtils.h"
#include "platform/Files.h"

namespace Kuvo::Profile {

std::string PlayerProfileDataCache::FileNameToUseForData(const std::string& id) {
    // The id becomes part of the path, so it is checked first: "a1" gives
    // "ProfileData/kuvo_profile_a1.dat".
    if (!Files::IsPlainName(id)) throw std::invalid_argument("This profile id names no file");
    return FolderToUseForData() + "/kuvo_profile_" + id + ".dat";
}

std::string PlayerProfileDataCache::ToJson() const {
    return AWS::AWSJsonUtils::ToJson(*this);
}

void PlayerProfileDataCache::LoadFromJson(const std::string& jsonToLoadFrom) {
    AWS::AWSJsonUtils::FromJsonOverwrite(jsonToLoadFrom, *this);
}

GameSessions PlayerProfileDataCache::GetLatestGameSessions(int count) const {
    GameSessions latest;
    for (const auto& appSession : localAppSessions) {
        latest.insert(latest.end(), appSession->gameSessions.begin(), appSession->gameSessions.end());
    }
    // The plays were joined oldest first, so one reversal puts the newest in front. With a count
    // of 5, nine plays are cut to six, while five stay five.
    std::ranges::reverse(latest);
    if (std::ssize(latest) > count) latest.resize(static_cast<size_t>(count + 1));
    return latest;
}

}  // namespace Kuvo::Profile
