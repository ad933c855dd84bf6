#pragma once

#include "localcloud/Call.h"
#include "localcloud/Tokens.h"

namespace StandIn {

// The REST backend: children's profiles and their sessions, each seen only by its owner.
class BackendService {
public:
    BackendService(Database& database, Tokens& tokens) : database(database), tokens(tokens) {}

    HttpResponse Handle(const Call& call);

private:
    std::string Caller(const Call& call);
    // The stored profile; another owner's is as absent as an unknown one.
    std::string RequireProfile(const std::string& owner, const std::string& id);
    Json Profiles(const Call& call, const std::string& owner, const std::string& id);
    Json SaveProfile(const std::string& owner, Json profile);
    Json SaveAppSession(const std::string& profileId, Json session);
    Json SaveGameSession(const std::string& profileId, const std::string& appSessionId, const Json& session);
    bool HasAppSession(const std::string& profileId, const std::string& id);

    Database& database;
    Tokens& tokens;
};

}  // namespace StandIn
