#pragma once

#include "localcloud/Call.h"
#include "localcloud/Tokens.h"

namespace StandIn {

// The object store. Every request must be signed, and an object is only ever its uploader's.
class ObjectStoreService {
public:
    static constexpr int64_t PAGE_SIZE = 100;

    ObjectStoreService(Database& database, Tokens& tokens) : database(database), tokens(tokens) {}

    HttpResponse Handle(const Call& call);

private:
    std::string Signer(const Call& call);
    HttpResponse Object(const Call& call, const std::string& owner, const std::string& bucket,
                        const std::string& key);
    HttpResponse List(const Call& call, const std::string& owner, const std::string& bucket);

    Database& database;
    Tokens& tokens;
};

}  // namespace StandIn
