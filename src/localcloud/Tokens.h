#pragma once

#include <functional>

#include "localcloud/Database.h"

namespace StandIn {

// Seconds since 1970, UTC.
using Clock = std::function<int64_t()>;
int64_t SystemTime();

// Everything that a caller may show to prove who it is.
class Tokens {
public:
    struct Kind {
        std::string_view name;
        int64_t lifeSeconds;
    };
    static constexpr int64_t HOUR = 3600;
    static constexpr Kind ID{"id", 24 * HOUR};
    static constexpr Kind ACCESS{"access", 24 * HOUR};
    static constexpr Kind REFRESH{"refresh", 365 * 24 * HOUR};
    static constexpr Kind GUEST{"guest", 100 * 365 * 24 * HOUR};
    static constexpr Kind GRANT_CODE{"grant", 300};
    static constexpr Kind RESET_CODE{"reset", HOUR};
    static constexpr Kind STORE_SESSION{"store", HOUR};

    Tokens(Database& database, Clock clock) : database(database), clock(std::move(clock)) {}

    int64_t Now() const { return clock(); }

    // Makes `token` stand for `owner` until it expires or is revoked, alone or with its `parent`.
    std::string Issue(Kind kind, std::string token, std::string_view owner, std::string_view parent = {});
    std::optional<std::string> OwnerOf(Kind kind, std::string_view token);

    void Revoke(std::string_view token);
    void RevokeAll(std::string_view owner);
    void RevokeAll(std::string_view owner, Kind kind);

    // The secret key that belongs to a session with the object store.
    std::string SecretKeyOf(std::string_view sessionToken);
    // A value that only this stand-in can compute, and that stays the same for the same `text`.
    std::string Mask(std::string_view purpose, std::string_view text);

private:
    std::string Secret(std::string_view name);

    Database& database;
    Clock clock;
};

}  // namespace StandIn
