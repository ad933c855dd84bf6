#include "localcloud/ObjectStoreService.h"

#include <fmt/format.h>

#include <sstream>

#include "platform/Crypto.h"
#include "platform/Encoding.h"
#include "platform/SignatureV4.h"
#include "platform/Xml.h"

namespace StandIn {
namespace {

// The pieces of one "Name=value," item of an Authorization header.
std::vector<std::string> Item(const std::string& authorization, const std::string& name, char separator) {
    const size_t start = authorization.find(name + "=");
    if (start == authorization.npos) return {};
    const std::string value = authorization.substr(start + name.size() + 1);
    std::istringstream text(value.substr(0, value.find(',')));
    std::vector<std::string> pieces;
    for (std::string piece; std::getline(text, piece, separator);) pieces.push_back(piece);
    return pieces;
}

HttpResponse XmlReply(int status, const std::string& element) {
    return Reply(status, "application/xml", R"(<?xml version="1.0" encoding="UTF-8"?>)" + element);
}

}  // namespace

HttpResponse ObjectStoreService::Handle(const Call& call) {
    std::string bucket, key;
    std::istringstream path(call.path);
    std::getline(std::getline(path, bucket, '/'), key, '\0');
    try {
        const std::string owner = Signer(call);
        return key.empty() ? List(call, owner, bucket) : Object(call, owner, bucket, key);
    } catch (const Refusal& refusal) {
        return XmlReply(refusal.status, fmt::format("<Error><Code>{}</Code></Error>", refusal.kind));
    }
}

std::string ObjectStoreService::Signer(const Call& call) {
    const std::string session = call.Header("X-Amz-Security-Token");
    const std::string authorization = call.Header("Authorization");
    const auto owner = tokens.OwnerOf(Tokens::STORE_SESSION, session);
    const auto scope = Item(authorization, "Credential", '/');  // Access key, day, region, ...
    if (!owner || scope.size() < 3) throw Refusal{403, "AccessDenied"};

    HttpRequest signedPart = call.request;
    signedPart.headers.clear();
    for (const std::string& name : Item(authorization, "SignedHeaders", ';')) {
        signedPart.headers.emplace_back(name, call.Header(name));
    }
    const SignatureV4 signature{{scope[0], tokens.SecretKeyOf(session), session}, scope[2]};
    if (!Crypto::AreEqual(signature.Authorization(signedPart), authorization)) {
        throw Refusal{403, "SignatureDoesNotMatch"};
    }
    return *owner;
}

HttpResponse ObjectStoreService::Object(const Call& call, const std::string& owner, const std::string& bucket,
                                        const std::string& key) {
    const auto holder =
        database.Value("SELECT owner FROM objects WHERE bucket = ? AND key = ?", {bucket, key});
    if (holder && holder != owner) throw Refusal{403, "AccessDenied"};
    if (call.Is("PUT")) {
        database.Run("INSERT OR REPLACE INTO objects VALUES (?, ?, ?, ?, ?)",
                     {bucket, key, owner, call.Header("Content-Type"), call.request.body});
        return {.status = 200};
    }
    if (call.Is("DELETE")) {
        database.Run("DELETE FROM objects WHERE bucket = ? AND key = ?", {bucket, key});
        return {.status = 204};
    }
    if (!holder) throw Refusal{404, "NoSuchKey"};
    auto rows = database.Run("SELECT type, content FROM objects WHERE bucket = ? AND key = ?", {bucket, key});
    return Reply(200, rows[0][0], std::move(rows[0][1]));
}

HttpResponse ObjectStoreService::List(const Call& call, const std::string& owner, const std::string& bucket) {
    if (!call.Is("GET")) throw Refusal{405, "MethodNotAllowed"};
    const std::string after = Encoding::FromHex(FieldValue(call.query, "continuation-token")).value_or("");
    const auto rows = database.Run(
        "SELECT key FROM objects WHERE bucket = ?1 AND owner = ?2 AND substr(key, 1, length(?3)) = ?3 "
        "AND key > ?4 ORDER BY key LIMIT ?5",
        {bucket, owner, FieldValue(call.query, "prefix"), after, PAGE_SIZE});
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
