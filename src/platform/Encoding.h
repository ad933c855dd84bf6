#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text forms of binary data, and the small text chores of wire protocols. Bytes are held in std::string.
namespace Encoding {

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);

// RFC 4648 with padding, which decoding requires.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// The URL-safe alphabet without padding, as in web tokens.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

std::string AsciiLower(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace Encoding
