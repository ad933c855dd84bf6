#pragma once

#include "localcloud/Tokens.h"
#include "platform/Srp.h"

namespace StandIn {

// The grown-ups' accounts, which the user pool and the hosted login share. An account is confirmed as
// soon as it is made, and only a verifier of its password is kept. Failures throw Refusal.
class Accounts {
public:
    struct User {
        std::string id;
        std::string email;
        std::string salt;
        std::string verifier;
        bool isMadeUp = false;  // For a name without an account.

        Srp::Account ForSrp() const;
    };

    struct Session {
        std::string idToken;
        std::string accessToken;
        std::string refreshToken;
    };

    Accounts(Database& database, Tokens& tokens) : database(database), tokens(tokens) {}

    User Create(const std::string& email, const std::string& password);
    std::optional<User> Find(std::string_view emailOrId);
    // The user, or for a name without an account a made-up one, the same at every call, so that no
    // answer tells whether an account exists. Either way takes the same steps, so neither does the time.
    User FindOrInvent(std::string_view email);
    std::optional<User> FindByToken(Tokens::Kind kind, std::string_view token);
    void SetPassword(User user, const std::string& password);
    // Derives the verifier of `password`, for a made-up user as well.
    bool IsPassword(const User& user, const std::string& password);
    // How many verifiers have been derived, as a measure of the work that a request took.
    int64_t DerivationsDone() const { return derivations; }

    Session SignIn(const User& user);
    // New id and access tokens; the refresh token stays in use and is not answered.
    Session Refresh(const User& user, std::string_view refreshToken);

private:
    void ApplyPassword(User& user, const std::string& password);
    std::string Derive(const User& user, const std::string& password);

    Database& database;
    Tokens& tokens;
    int64_t derivations = 0;
};

}  // namespace StandIn
