#pragma once

#include "localcloud/Call.h"
#include "localcloud/Tokens.h"

namespace StandIn {

// The object store. Every request must be signed, and a caller reaches only the keys under the prefix
// of its own children: "id-", a profile id that it owns at the backend, and "-playerName-", as the
// app names its recordings.
class ObjectStoreService {
public:
    static constexpr int64_t PAGE_SIZE = 100;

    ObjectStoreService(Database& database, Tokens& tokens) : database(database), tokens(tokens) {}

    HttpResponse Handle(const Call& call);

private:
    // Refuses a key or prefix that is not under one of the owner's children.
    void RequireOwnPrefix(const std::string& owner, const std::string& keyOrPrefix);
    HttpResponse Object(const Call& call, const std::string& owner, const std::string& bucket,
                        const std::string& key);
    HttpResponse List(const Call& call, const std::string& owner, const std::string& bucket);

    Database& database;
    Tokens& tokens;
};

}  // namespace StandIn
