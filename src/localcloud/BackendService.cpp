/*
 * Turns REST calls on profiles and their sessions into SQL on the shared database. Handle finds
 * the caller from the token, splits the path into resource, profile and app session, and passes
 * the call on; a step that fails throws Refusal, which ends the call before it writes. Ownership
 * is stored on the profile alone, so a session call must pass RequireProfile before anything is
 * saved. Bodies are kept as JSON text, and a save answers with the record's id.
 */
#include "localcloud/BackendService.h"

#include <sstream>

#include "platform/Crypto.h"

namespace StandIn {
namespace {

// A profile is a record of texts, and a session's id, when it has one, is a text.
Json Checked(Json record, bool isProfile) {
    const auto isText = [](const Json& value) { return value.is_string() || value.is_null(); };
    // Iterating a JSON object yields its values, so one number or nested object in a profile
    // refuses it. Of a session only the id is checked; its other fields may be any JSON.
    const bool isSound =
        isProfile ? std::ranges::all_of(record, isText) : !record.contains("id") || isText(record["id"]);
    if (!isSound) throw Refusal{400, "InvalidParameterException"};
    return record;
}

}  // namespace

HttpResponse BackendService::Handle(const Call& call) {
    const std::string owner = Caller(call);
    std::string resource, profileId, appSessionId;
    std::istringstream path(call.path);
    // A path that ends early leaves the later parts empty: "userprofiles/p1" gives no
    // appSessionId, and that is how the code below tells the cases apart.
    for (std::string* part : {&resource, &profileId, &appSessionId}) std::getline(path, *part, '/');

    if (resource == "userprofiles") return JsonReply(Profiles(call, owner, profileId));
    if (resource != "usersessions" || !call.Is("POST")) throw Refusal{404, "NotFound"};
    RequireProfile(owner, profileId);
    Json session = Checked(call.Body(), false);
    return JsonReply(appSessionId.empty() ? SaveAppSession(profileId, std::move(session))
                                          : SaveGameSession(profileId, appSessionId, session));
}

std::string BackendService::Caller(const Call& call) {
    for (const Tokens::Kind kind : {Tokens::GUEST, Tokens::ID}) {
        if (const auto owner = tokens.OwnerOf(kind, call.Header("Authorization"))) return *owner;
    }
    throw Refusal{401, "Unauthorized"};
}

std::string BackendService::RequireProfile(const std::string& owner, const std::string& id) {
    const auto profile = database.Value("SELECT body FROM profiles WHERE id = ? AND owner = ?", {id, owner});
    if (!profile) throw Refusal{404, "NotFound"};
    return *profile;
}

Json BackendService::Profiles(const Call& call, const std::string& owner, const std::string& id) {
    if (id.empty() && call.Is("POST")) return SaveProfile(owner, Checked(call.Body(), true));
    if (id.empty() && call.Is("GET")) {
        Json list = Json::array();
        for (const auto& row :
             database.Run("SELECT body FROM profiles WHERE owner = ? ORDER BY rowid", {owner})) {
            list.push_back(ParseJson(row[0]));
        }
        return list;
    }
    // A DELETE without an id gets here too and ends in 404, since no profile is stored under an
    // empty id.
    const std::string profile = RequireProfile(owner, id);
    if (call.Is("GET")) return ParseJson(profile);
    if (!call.Is("DELETE")) throw Refusal{405, "MethodNotAllowed"};
    // The owner was checked above, so the id is enough. The foreign keys cascade, which takes the
    // app sessions and their game sessions along.
    database.Run("DELETE FROM profiles WHERE id = ?", {id});
    return {{"id", id}};
}

Json BackendService::SaveProfile(const std::string& owner, Json profile) {
    std::string id = TextAt(profile, "id");
    if (id.empty()) {
        // The id goes into the body before the body is stored, so that a profile read back carries
        // it.
        profile["id"] = id = Crypto::RandomUuid();
        database.Run("INSERT INTO profiles VALUES (?, ?, ?)", {id, owner, JsonText(profile)});
    } else {
        // An id that is unknown or another owner's ends here in 404; a client cannot pick the id
        // of a new profile.
        RequireProfile(owner, id);
        database.Run("UPDATE profiles SET body = ? WHERE id = ?", {JsonText(profile), id});
    }
    return {{"id", id}};
}

Json BackendService::SaveAppSession(const std::string& profileId, Json session) {
    std::string id = TextAt(session, "id");
    // An id is kept only if this profile already has that session. An empty, unknown or foreign
    // one is replaced, so the update on conflict cannot touch another profile's row.
    if (!HasAppSession(profileId, id)) id = Crypto::RandomUuid();
    session.erase("gameSessions");  // Each arrives on its own.
    database.Run("INSERT INTO app_sessions VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET body = ?3",
                 {id, profileId, JsonText(session)});
    return {{"id", id}};
}

Json BackendService::SaveGameSession(const std::string& profileId, const std::string& appSessionId,
                                     const Json& session) {
    if (!HasAppSession(profileId, appSessionId)) throw Refusal{404, "NotFound"};
    // Named by its content, so a record that is sent again after a lost reply is kept once.
    const std::string body = JsonText(session);
    // The first 32 hex digits are 128 bits of the hash. The profile's id is hashed too, so equal
    // records of two profiles get different ids.
    const std::string id = Crypto::Sha256Hex(profileId + body).substr(0, 32);
    database.Run("INSERT OR IGNORE INTO game_sessions VALUES (?, ?, ?)", {id, appSessionId, body});
    return {{"id", id}};
}

bool BackendService::HasAppSession(const std::string& profileId, const std::string& id) {
    return database.Value("SELECT id FROM app_sessions WHERE id = ? AND profile = ?", {id, profileId})
        .has_value();
}

}  // namespace StandIn
