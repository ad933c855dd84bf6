/*
 * Signs HTTP requests with AWS Signature Version 4. Sign adds the headers that the scheme needs,
 * then Authorization reduces the request to one canonical text, hashes it and signs the hash with
 * a key derived from the secret. The server repeats this from what it receives, so method, path,
 * query, signed headers and body must reach it unchanged.
 */
#include "platform/SignatureV4.h"

#include "platform/Crypto.h"
#include "platform/Encoding.h"

#include <fmt/format.h>
#include <algorithm>

namespace {

constexpr std::string_view ALGORITHM = "AWS4-HMAC-SHA256";

Url ParseOrThrow(const std::string& text) {
    const auto url = Url::Parse(text);
    if (!url) throw std::invalid_argument("Cannot sign a request without a valid URL");
    return *url;
}

// Sorts by the encoded names and then the encoded values, as the scheme demands, because encoding
// can change the order. The query b=2&a=1 becomes a=1&b=2.
std::string CanonicalQuery(const Url& url) {
    Fields fields = Url::DecodeForm(url.query);
    std::ranges::sort(fields, {}, [](const auto& field) {
        return std::pair(Url::Encode(field.first), Url::Encode(field.second));
    });
    return Url::EncodeForm(fields);
}

// Brings headers to the form that is signed: a header "X-Name" with the value " a   b " becomes
// "x-name" with "a b". Sorting must follow the lowercasing, or capitals would sort first.
Fields CanonicalHeaders(Fields headers) {
    for (auto& [name, value] : headers) {
        name = Encoding::AsciiLower(name);
        value = std::string(Encoding::Trim(value));
        const auto repeatedBlanks =
            std::ranges::unique(value, [](char a, char b) { return a == ' ' && b == ' '; });
        value.erase(repeatedBlanks.begin(), repeatedBlanks.end());
    }
    std::ranges::sort(headers);
    return headers;
}

}  // namespace

// Headers are appended, not replaced, so sign a request only once.
void SignatureV4::Sign(HttpRequest& request, DateTime now) const {
    request.headers.emplace_back("x-amz-content-sha256", Crypto::Sha256Hex(request.body));
    request.headers.emplace_back("X-Amz-Date", now.FormatUtc("%Y%m%dT%H%M%SZ"));
    request.headers.emplace_back("Host", ParseOrThrow(request.url).Authority());
    if (!credentials.sessionToken.empty())
        request.headers.emplace_back("X-Amz-Security-Token", credentials.sessionToken);
    // This must be the last header added: it covers those present now, the session token included,
    // and later ones would go unsigned.
    request.headers.emplace_back("Authorization", Authorization(request));
}

std::string SignatureV4::Authorization(const HttpRequest& request) const {
    const Url url = ParseOrThrow(request.url);
    std::string names, lines;
    for (const auto& [name, value] : CanonicalHeaders(request.headers)) {
        // Names and lines grow in one loop, so the list of signed names keeps the order of the
        // header lines.
        names += (names.empty() ? "" : ";") + name;
        lines += fmt::format("{}:{}\n", name, value);
    }
    // `lines` already ends in a line break, so the next one leaves the blank line that the scheme
    // requires before the names.
    const std::string canonical =
        fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, url.path.empty() ? "/" : url.path,
                    CanonicalQuery(url), lines, names, Crypto::Sha256Hex(request.body));

    // Time and day are read back from the signed header rather than the clock, so the scope cannot
    // name another day when midnight passes.
    const std::string time = HeaderValue(request.headers, "X-Amz-Date");
    const std::string day = time.substr(0, 8);
    const std::string scope = fmt::format("{}/{}/{}/aws4_request", day, region, service);
    std::string key = "AWS4" + credentials.secretKey;
    // Each round's result is the key of the next, so the final key holds only for this day, region
    // and service. The order must match that of the scope.
    for (const std::string& part : {day, region, service, std::string("aws4_request")})
        key = Crypto::HmacSha256(key, part);
    const std::string signature = Crypto::HmacSha256(
        key, fmt::format("{}\n{}\n{}\n{}", ALGORITHM, time, scope, Crypto::Sha256Hex(canonical)));
    return fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", ALGORITHM,
                       credentials.accessKey, scope, names, Encoding::ToHex(signature));
}
