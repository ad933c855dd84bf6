#pragma once

#include "framework/records/PlayerProfile.h"

namespace Kuvo::Profile {

// The children on this device and the one who played last, kept under two preferences and, as a last
// good copy, in a file of their own: a damaged preferences file must not lose a child.
class ProfileList {
public:
    static constexpr const char* COPY_FILE = "PlayerProfiles.json";

    ProfileList(std::string profilesKey, std::string lastProfileIdKey)
        : profilesKey(std::move(profilesKey)), lastProfileIdKey(std::move(lastProfileIdKey)) {}

    struct Stored {
        PlayerProfilesLibrary library;
        std::string lastProfileId;
        // Lost with the preferences and the copy: each child's statistics file gave back only an id, and
        // the rest is the cloud's to tell.
        bool isRebuilt = false;
    };

    // The preferences, else the copy; when both were damaged or lost, every statistics file is a child.
    Stored Load() const;
    void Save(const PlayerProfilesLibrary& library, const std::string& lastProfileId) const;
    void Forget() const;

private:
    static std::optional<Stored> ReadCopy(bool& isDamaged);
    static Stored Rebuild();

    std::string profilesKey;
    std::string lastProfileIdKey;
};

}  // namespace Kuvo::Profile
