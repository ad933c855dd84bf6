#pragma once

#include "cloud/backend/AWSApiGateway.h"
#include "framework/records/Sessions.h"

namespace Kuvo::AWS {

// Posts statistics, and stores the backend's id in each record that it took. A post waits, for as long
// as it takes, until somebody is signed in or the guest is known.
class UserDataApiGateway final : public AWSApiGateway {
public:
    using AWSApiGateway::AWSApiGateway;

    Task<bool> SaveAppSession(std::string profileId, std::shared_ptr<Profile::AppSession> session);
    Task<bool> SaveGameSession(std::string profileId, std::string appSessionId,
                               std::shared_ptr<Profile::GameSession> session);

private:
    template <class Session>
    Task<bool> Post(std::vector<std::string> ids, std::shared_ptr<Session> session);
};

}  // namespace Kuvo::AWS
