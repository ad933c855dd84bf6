#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Names with values in a given order: a query, a form or headers.
using Fields = std::vector<std::pair<std::string, std::string>>;

// An absolute address in its parts. Scheme and host are in lower case; path and query stay encoded.
struct Url {
    std::string scheme;
    std::string host;
    int port = 0;  // 0 for the scheme's own
    std::string path;
    std::string query;

    // Nothing for a text without "scheme://host", or with a user name in it.
    static std::optional<Url> Parse(std::string_view text);

    // The host, and the port when it is not the scheme's own.
    std::string Authority() const;
    std::string Origin() const { return scheme + "://" + Authority(); }
    bool IsLoopback() const;

    // Percent-encodes all but letters, digits and "-._~"; `EncodePath` also keeps the slashes.
    static std::string Encode(std::string_view text);
    static std::string EncodePath(std::string_view path);
    static std::string Decode(std::string_view text);

    static std::string EncodeForm(const Fields& fields);
    static Fields DecodeForm(std::string_view text);
};

// The first value under exactly this name, or the empty text.
std::string FieldValue(const Fields& fields, std::string_view name);
