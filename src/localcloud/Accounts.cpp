/*
 * Keeps accounts in the users table and opens sessions for them. A new password gets a fresh salt
 * and a verifier derived from it, and checking a password repeats that derivation with the stored
 * salt. Signing in issues a refresh token first and then the id and access tokens tied to it.
 * Input is checked before anything is written, so a Refusal leaves the table unchanged.
 */
#include "localcloud/Accounts.h"

#include <fmt/format.h>

#include "localcloud/Call.h"
#include "platform/CloudSettings.h"
#include "platform/Crypto.h"
#include "platform/Encoding.h"
#include "platform/Unicode.h"

namespace StandIn {
namespace {

// Counted in UTF-16 units, so a character outside the basic plane counts as two.
constexpr size_t MIN_PASSWORD_LENGTH = 8;
constexpr size_t SALT_BYTES = 16;

bool IsEmail(const std::string& text) {
    const size_t at = text.find('@');
    return at != 0 && at != text.npos && text.find('.', at) != text.npos &&
           Unicode::Filter(text, Unicode::IsWhiteSpace).empty();
}

// In the form of a web token. The stand-in looks its tokens up, so the last part need only be unguessable.
std::string WebToken(const Accounts::User& user, Tokens::Kind kind, int64_t now) {
    const Json claims{{"sub", user.id},
                      {"email", user.email},
                      {"token_use", kind.name},
                      {"iat", now},
                      {"exp", now + kind.lifeSeconds}};
    return Encoding::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." +
           Encoding::ToBase64Url(JsonText(claims)) + "." +
           Encoding::ToBase64Url(Crypto::RandomBytes(Crypto::KEY_SIZE));
}

}  // namespace

Srp::Account Accounts::User::ForSrp() const {
    // The verifier is bound to the id and salt, not to the email; a change of either needs a new
    // derivation.
    return {std::string(CloudSettings::STAND_IN_USER_POOL), id, salt};
}

void Accounts::ApplyPassword(User& user, const std::string& password) {
    if (Unicode::Utf16Length(password) < MIN_PASSWORD_LENGTH) throw Refusal{400, "InvalidPasswordException"};
    // The salt must be set before Derive, which reads it from the user.
    user.salt = Crypto::RandomHex(SALT_BYTES);
    user.verifier = Derive(user, password);
}

std::string Accounts::Derive(const User& user, const std::string& password) {
    ++derivations;
    return Srp::Verifier(user.ForSrp(), password);
}

Accounts::User Accounts::Create(const std::string& email, const std::string& password) {
    if (!IsEmail(email)) throw Refusal{400, "InvalidParameterException"};
    User user{.id = Crypto::RandomUuid(), .email = email};
    ApplyPassword(user, password);
    // Looked up after the derivation, so a taken email costs the same work as a new one, and a
    // short password is refused first.
    if (Find(email)) throw Refusal{400, "UsernameExistsException"};
    database.Run("INSERT INTO users VALUES (?, ?, ?, ?)", {user.id, user.email, user.salt, user.verifier});
    return user;
}

std::optional<Accounts::User> Accounts::Find(std::string_view emailOrId) {
    const auto rows = database.Run("SELECT * FROM users WHERE email = ?1 OR id = ?1", {emailOrId});
    if (rows.empty()) return std::nullopt;
    // Relies on the column order that Create inserts: id, email, salt, verifier.
    return User{rows[0][0], rows[0][1], rows[0][2], rows[0][3]};
}

Accounts::User Accounts::FindOrInvent(std::string_view email) {
    // Lower case makes spellings that differ only in ASCII case share one made-up id and salt.
    const std::string mask = tokens.Mask("unknown users", Encoding::AsciiLower(email));
    // The id takes the first 32 characters as 8-4-4-4-12 and the salt the next 32, as long as a
    // real salt in hex, so the mask must have at least 64.
    User invented{.id = fmt::format("{}-{}-{}-{}-{}", mask.substr(0, 8), mask.substr(8, 4),
                                    mask.substr(12, 4), mask.substr(16, 4), mask.substr(20, 12)),
                  .email = std::string(email),
                  .salt = mask.substr(32, 2 * SALT_BYTES),
                  .isMadeUp = true};
    // Derived before the lookup and for real users too, which keeps the work equal.
    invented.verifier = Derive(invented, mask);
    const auto user = Find(email);
    return user ? *user : invented;
}

std::optional<Accounts::User> Accounts::FindByToken(Tokens::Kind kind, std::string_view token) {
    const auto owner = tokens.OwnerOf(kind, token);
    return owner ? Find(*owner) : std::nullopt;
}

bool Accounts::IsPassword(const User& user, const std::string& password) {
    return Crypto::AreEqual(user.verifier, Derive(user, password));
}

void Accounts::SetPassword(User user, const std::string& password) {
    // Changes the local copy; the caller's User keeps the old salt and verifier.
    ApplyPassword(user, password);
    database.Run("UPDATE users SET salt = ?, verifier = ? WHERE id = ?", {user.salt, user.verifier, user.id});
    // Tokens issued under the old password end here, so a new sign-in is needed.
    tokens.RevokeAll(user.id);
}

Accounts::Session Accounts::SignIn(const User& user) {
    const std::string refreshToken =
        tokens.Issue(Tokens::REFRESH, Crypto::RandomHex(Crypto::KEY_SIZE), user.id);
    Session session = Refresh(user, refreshToken);
    // Refresh leaves this field empty, so only a sign-in hands the refresh token out.
    session.refreshToken = refreshToken;
    return session;
}

Accounts::Session Accounts::Refresh(const User& user, std::string_view refreshToken) {
    return {
        .idToken = tokens.Issue(Tokens::ID, WebToken(user, Tokens::ID, tokens.Now()), user.id, refreshToken),
        .accessToken = tokens.Issue(Tokens::ACCESS, WebToken(user, Tokens::ACCESS, tokens.Now()), user.id,
                                    refreshToken)};
}

}  // namespace StandIn
