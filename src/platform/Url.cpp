/*
 * Splits an address into its parts and converts forms between text and name-value pairs. Parse and
 * DecodeForm cut views of the input from front to back with TakeUntil. Parse leaves path and query
 * encoded; DecodeForm decodes names and values only after splitting, so an encoded "&" or "="
 * cannot split a field.
 */
#include "platform/Url.h"

#include "platform/Encoding.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

namespace {

// Takes the text before the first `separator` off the front, and drops the separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator the front is the whole text, and min keeps the extra 1 from running past
    // the end, so nothing is left.
    const std::string_view front = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), front.size() + 1));
    return front;
}

std::string PercentEncode(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    for (const char c : text) {
        // ASCII ranges only: both bytes of "é" are escaped, giving "%C3%A9".
        const bool isAlphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || alsoKept.find(c) != alsoKept.npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string DecodeFormText(std::string_view text) {
    std::string spaced(text);
    // Plus signs go first: "a+b%2Bc" becomes "a b+c", whereas decoding first would lose the real
    // plus.
    std::ranges::replace(spaced, '+', ' ');
    return Url::Decode(spaced);
}

bool ReadAuthority(std::string_view authority, Url& url) {
    if (authority.find_first_of("@\\ ") != authority.npos) return false;
    // The last colon of "[::1]" belongs to the address, not to a port.
    if (const size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        const char* end = authority.data() + authority.size();
        const auto [last, error] = std::from_chars(authority.data() + colon + 1, end, url.port);
        if (error != std::errc() || last != end || url.port <= 0) return false;
        authority = authority.substr(0, colon);
    }
    // 0 stands for the scheme's own port, so ":443" on https reads like no port at all. Parse must
    // have set the scheme by now.
    if ((url.scheme == "http" && url.port == 80) || (url.scheme == "https" && url.port == 443)) url.port = 0;
    url.host = Encoding::AsciiLower(authority);
    return !url.host.empty();
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    // The fragment goes first, as a "?" inside it starts no query.
    text = TakeUntil(text, '#');
    std::string_view rest = TakeUntil(text, '?');
    Url url;
    url.query = text;
    // Without a colon this takes everything, and the "//" test below fails.
    url.scheme = Encoding::AsciiLower(TakeUntil(rest, ':'));
    if (url.scheme.empty() || !rest.starts_with("//")) return std::nullopt;
    rest.remove_prefix(2);
    const std::string_view authority = rest.substr(0, rest.find('/'));
    url.path = rest.substr(authority.size());
    return ReadAuthority(authority, url) ? std::optional(url) : std::nullopt;
}

std::string Url::Authority() const {
    return port == 0 ? host : fmt::format("{}:{}", host, port);
}

bool Url::IsLoopback() const {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string Url::Encode(std::string_view text) {
    return PercentEncode(text, "-._~");
}

std::string Url::EncodePath(std::string_view path) {
    return PercentEncode(path, "-._~/");
}

std::string Url::Decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto byte =
            text[0] == '%' && text.size() >= 3 ? Encoding::FromHex(text.substr(1, 2)) : std::nullopt;
        // An escape that is cut short or not hexadecimal stays as it is: "5%25" gives "5%", and
        // "5%" does too.
        decoded += byte ? byte->front() : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

std::string Url::EncodeForm(const Fields& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", Encode(name), Encode(value));
    return form;
}

Fields Url::DecodeForm(std::string_view text) {
    Fields fields;
    while (!text.empty()) {
        std::string_view item = TakeUntil(text, '&');
        if (item.empty()) continue;
        // The name is taken first because that advances item to the value. "a=1&&b" gives a with
        // "1" and b with an empty value.
        std::string name = DecodeFormText(TakeUntil(item, '='));
        fields.emplace_back(std::move(name), DecodeFormText(item));
    }
    return fields;
}

std::string FieldValue(const Fields& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
    return found == fields.end() ? std::string() : found->second;
}
