/*
 * Turns object-store requests into reads and writes of the objects table. Handle splits the path
 * into bucket and key, has the signature name the owner, and sends the request to Object or,
 * without a key, to List. Both call RequireOwnPrefix before they touch a stored object, so a new
 * branch needs that call first too. A Refusal thrown on the way ends up in Handle, which writes it
 * as an XML error.
 */
#include "localcloud/ObjectStoreService.h"

#include <fmt/format.h>

#include <sstream>

#include "localcloud/Signature.h"
#include "platform/Encoding.h"
#include "platform/Xml.h"

namespace StandIn {
namespace {

HttpResponse XmlReply(int status, const std::string& element) {
    return Reply(status, "application/xml", R"(<?xml version="1.0" encoding="UTF-8"?>)" + element);
}

}  // namespace

HttpResponse ObjectStoreService::Handle(const Call& call) {
    std::string bucket, key;
    std::istringstream path(call.path);
    // Only the first slash splits: "b/x/y" gives bucket "b" and key "x/y". A path without a slash
    // leaves the key empty, which means a listing.
    std::getline(std::getline(path, bucket, '/'), key, '\0');
    try {
        const std::string owner = SignedBy(call, tokens, "s3");
        return key.empty() ? List(call, owner, bucket) : Object(call, owner, bucket, key);
    } catch (const Refusal& refusal) {
        return XmlReply(refusal.status, fmt::format("<Error><Code>{}</Code></Error>", refusal.kind));
    }
}

void ObjectStoreService::RequireOwnPrefix(const std::string& owner, const std::string& keyOrPrefix) {
    constexpr std::string_view START = "id-", END = "-playerName-";
    // For "id-7-playerName-Ann" the profile looked up is "7". The database is asked only when both
    // markers are there.
    const size_t end = keyOrPrefix.find(END);
    const bool isOwn = keyOrPrefix.starts_with(START) && end != keyOrPrefix.npos &&
                       database.Value("SELECT id FROM profiles WHERE id = ? AND owner = ?",
                                      {keyOrPrefix.substr(START.size(), end - START.size()), owner});
    if (!isOwn) throw Refusal{403, "AccessDenied"};
}

HttpResponse ObjectStoreService::Object(const Call& call, const std::string& owner, const std::string& bucket,
                                        const std::string& key) {
    RequireOwnPrefix(owner, key);
    if (call.Is("PUT")) {
        database.Run("INSERT OR REPLACE INTO objects VALUES (?, ?, ?, ?, ?)",
                     {bucket, key, owner, call.Header("Content-Type"), call.request.body});
        return {.status = 200};
    }
    // Deleting a key that has no row also answers 204.
    if (call.Is("DELETE")) {
        database.Run("DELETE FROM objects WHERE bucket = ? AND key = ?", {bucket, key});
        return {.status = 204};
    }
    // Every method other than PUT and DELETE reads the object.
    auto rows = database.Run("SELECT type, content FROM objects WHERE bucket = ? AND key = ?", {bucket, key});
    if (rows.empty()) throw Refusal{404, "NoSuchKey"};
    return Reply(200, rows[0][0], std::move(rows[0][1]));
}

HttpResponse ObjectStoreService::List(const Call& call, const std::string& owner, const std::string& bucket) {
    if (!call.Is("GET")) throw Refusal{405, "MethodNotAllowed"};
    const std::string prefix = FieldValue(call.query, "prefix");
    // An empty prefix is refused as well, so a bucket cannot be listed across owners.
    RequireOwnPrefix(owner, prefix);
    // The token is the last key of the page before, in hex; one that does not decode starts from
    // the beginning.
    const std::string after = Encoding::FromHex(FieldValue(call.query, "continuation-token")).value_or("");
    // Comparing with substr takes "%" and "_" in a prefix literally, as LIKE would not.
    const auto rows = database.Run(
        "SELECT key FROM objects WHERE bucket = ?1 AND substr(key, 1, length(?2)) = ?2 AND key > ?3 "
        "ORDER BY key LIMIT ?4",
        {bucket, prefix, after, PAGE_SIZE});
    // A full page counts as truncated, so exactly 100 matches lead to a second page that is empty
    // and has no token.
    const bool isFull = std::ssize(rows) == PAGE_SIZE;
    std::string listing = fmt::format("<IsTruncated>{}</IsTruncated>", isFull);
    for (const auto& row : rows)
        listing += fmt::format("<Contents><Key>{}</Key></Contents>", Xml::Escape(row[0]));
    if (isFull) {
        listing +=
            fmt::format("<NextContinuationToken>{}</NextContinuationToken>", Encoding::ToHex(rows.back()[0]));
    }
    return XmlReply(200, "<ListBucketResult>" + listing + "</ListBucketResult>");
}

}  // namespace StandIn
