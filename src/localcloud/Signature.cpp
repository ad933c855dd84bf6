/*
 * Checks a request's signature by signing it again with the secret key of its session and
 * comparing the results. SignedBy first settles the session's owner, the scope and the time, each
 * with its own refusal, and computes the signature last.
 */
#include "localcloud/Signature.h"

#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "platform/Crypto.h"
#include "platform/SignatureV4.h"

namespace StandIn {
namespace {

// The pieces of one "Name=value," item of an Authorization header.
std::vector<std::string> Item(const std::string& authorization, const std::string& name, char separator) {
    const size_t start = authorization.find(name + "=");
    // A missing item gives no pieces, which SignedBy then refuses by their number.
    if (start == authorization.npos) return {};
    const std::string value = authorization.substr(start + name.size() + 1);
    std::istringstream text(value.substr(0, value.find(',')));
    std::vector<std::string> pieces;
    for (std::string piece; std::getline(text, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Seconds since 1970 of a time written as 20240501T063012Z; nothing for another text.
std::optional<int64_t> ReadTime(const std::string& text) {
    std::tm time{};
    std::istringstream stream(text);
    stream >> std::get_time(&time, "%Y%m%dT%H%M%SZ");
    // The length is compared too, because get_time accepts shorter fields and leaves trailing text
    // unread.
    if (stream.fail() || text.size() != std::strlen("20240501T063012Z")) return std::nullopt;
    // timegm reads the fields as UTC, whatever the local time zone.
    return timegm(&time);
}

}  // namespace

std::string SignedBy(const Call& call, Tokens& tokens, std::string_view service) {
    const std::string session = call.Header("X-Amz-Security-Token");
    const std::string authorization = call.Header("Authorization");
    const auto owner = tokens.OwnerOf(Tokens::STORE_SESSION, session);
    const auto scope = Item(authorization, "Credential", '/');  // Access key, day, region, service, ...
    const auto signedHeaders = Item(authorization, "SignedHeaders", ';');
    if (!owner || scope.size() < 4 || scope[3] != service ||
        std::ranges::count(signedHeaders, "x-amz-date") == 0)
        throw Refusal{403, "AccessDenied"};

    const auto time = ReadTime(call.Header("X-Amz-Date"));
    // The bound is inclusive: 900 seconds off passes, 901 is refused.
    if (!time || std::abs(*time - tokens.Now()) > SIGNATURE_WINDOW)
        throw Refusal{403, "RequestTimeTooSkewed"};

    HttpRequest signedPart = call.request;
    signedPart.headers.clear();
    // Only the headers listed as signed go into the copy, in their listed order, so one added on
    // the way does not spoil the signature.
    for (const std::string& name : signedHeaders) signedPart.headers.emplace_back(name, call.Header(name));
    const SignatureV4 signature{
        {scope[0], tokens.SecretKeyOf(session), session}, scope[2], std::string(service)};
    // The whole header is compared, so the scope and the header list must match as well.
    if (!Crypto::AreEqual(signature.Authorization(signedPart), authorization)) {
        throw Refusal{403, "SignatureDoesNotMatch"};
    }
    return *owner;
}

}  // namespace StandIn
