#pragma once

#include "framework/records/Sessions.h"
#include "framework/utils/ISaveable.h"

namespace Kuvo::Profile {

// One child's statistics: the content of that child's file.
struct PlayerProfileDataCache : Utils::ISaveable {
    explicit PlayerProfileDataCache(std::string profileId) : profileId(std::move(profileId)) {}

    static std::string FolderToUseForData() { return "ProfileData"; }
    // Throws std::invalid_argument for an id that could name another file.
    static std::string FileNameToUseForData(const std::string& id);

    std::string FileNameToUseForData() const override { return FileNameToUseForData(profileId); }
    std::string ToJson() const override;
    void LoadFromJson(const std::string& jsonToLoadFrom) override;
    // Fifty sent plays and, on a device that has been offline for years, tens of thousands unsent.
    std::uintmax_t LargestFileSize() const override { return 32 << 20; }

    // Up to count + 1 of them, newest first.
    GameSessions GetLatestGameSessions(int count) const;

    std::string profileId;
    std::vector<std::shared_ptr<AppSession>> localAppSessions;  // Oldest first.
};

}  // namespace Kuvo::Profile
