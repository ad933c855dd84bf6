#pragma once

#include <optional>
#include <string>

#include "framework/records/PlayerProfile.h"

namespace Kuvo::AWS {

// The backend's form of a child's profile.
struct AWSUserProfile {
    std::optional<std::string> id;  // Sent as the empty text for a new profile.
    std::string name;
    std::string birthDate;
    std::string gender;
    std::string language;
    std::string avatar;
    std::string type;
    std::string appVersion;
};

// The backend's reply to a save.
struct AWSIdResponse {
    std::string id;
};

namespace AWSModelConverter {

AWSUserProfile ToAwsProfile(const Profile::PlayerProfile& profile);
// Throws std::invalid_argument for a profile without a usable id or with an unknown value.
Profile::PlayerProfile ToPlayerProfile(const AWSUserProfile& profile);

}  // namespace AWSModelConverter
}  // namespace Kuvo::AWS
