#pragma once

#include "cloud/backend/AWSApiGateway.h"
#include "cloud/backend/AWSUserProfile.h"

namespace Kuvo::AWS {

// Saves, reads and deletes the children's profiles of whoever is signed in. Reads give nothing on failure.
class UserProfileApiGateway final : public AWSApiGateway {
public:
    using AWSApiGateway::AWSApiGateway;

    // Stores the backend's id in the profile.
    Task<bool> SaveProfile(Profile::ProfilePtr profile);
    Task<std::optional<std::vector<AWSUserProfile>>> GetAllUserProfiles();
    Task<std::optional<AWSUserProfile>> GetProfile(std::string profileId);
    Task<bool> DeleteProfile(std::string profileId);

private:
    // `read` takes the reply of a call that succeeded, and throws when it is not what was asked for.
    Task<bool> Call(std::string verb, std::vector<std::string> ids, std::string jsonBody,
                    std::function<void(const HttpResponse&)> read);
    template <class Reply>
    Task<std::optional<Reply>> Get(std::vector<std::string> ids);
};

}  // namespace Kuvo::AWS
