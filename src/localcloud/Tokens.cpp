/*
 * Keeps tokens in a database table under their SHA-256 hash, so the table never holds the text
 * that a caller presents. A lookup hashes that text again and also matches kind and expiry. Keys
 * and masks are not stored: HMAC derives them from named random secrets in the same database.
 */
#include "localcloud/Tokens.h"

#include <ctime>

#include "platform/Crypto.h"
#include "platform/Encoding.h"

namespace StandIn {

using Crypto::Sha256Hex;

int64_t SystemTime() {
    return std::time(nullptr);
}

std::string Tokens::Issue(Kind kind, std::string token, std::string_view owner, std::string_view parent) {
    database.Run("DELETE FROM tokens WHERE expires < ?", {Now()});
    database.Run("INSERT OR REPLACE INTO tokens VALUES (?, ?, ?, ?, ?)",
                 {Sha256Hex(token), kind.name, owner, parent.empty() ? "" : Sha256Hex(parent),
                  Now() + kind.lifeSeconds});
    return token;
}

std::optional<std::string> Tokens::OwnerOf(Kind kind, std::string_view token) {
    return database.Value("SELECT owner FROM tokens WHERE hash = ? AND kind = ? AND expires >= ?",
                          {Sha256Hex(token), kind.name, Now()});
}

void Tokens::Revoke(std::string_view token) {
    // ?1 is bound once and used twice, so the tokens issued with this one as parent go too, but
    // not the children of those.
    database.Run("DELETE FROM tokens WHERE hash = ?1 OR parent = ?1", {Sha256Hex(token)});
}

void Tokens::RevokeAll(std::string_view owner) {
    database.Run("DELETE FROM tokens WHERE owner = ?", {owner});
}

void Tokens::RevokeAll(std::string_view owner, Kind kind) {
    database.Run("DELETE FROM tokens WHERE owner = ? AND kind = ?", {owner, kind.name});
}

std::string Tokens::SecretKeyOf(std::string_view sessionToken) {
    return Encoding::ToHex(Crypto::HmacSha256(Secret("store"), sessionToken));
}

std::string Tokens::Mask(std::string_view purpose, std::string_view text) {
    return Encoding::ToHex(Crypto::HmacSha256(Secret(purpose), text));
}

std::string Tokens::Secret(std::string_view name) {
    // An existing secret is kept and the new random value dropped, so a name's value is fixed at
    // its first use and the read below finds a row.
    database.Run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, Crypto::RandomHex(Crypto::KEY_SIZE)});
    return database.Value("SELECT value FROM secrets WHERE name = ?", {name}).value();
}

}  // namespace StandIn
