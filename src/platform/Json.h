#pragma once

// Slow to compile: include it from source files only.
#include <nlohmann/json.hpp>

// Keeps the keys of an object in the order they were written.
using Json = nlohmann::ordered_json;

// Compact text. Bytes that are not UTF-8 are replaced, so that no record is lost to a stray one.
std::string JsonText(const Json& value);

// Null for a text that is not JSON.
Json TryParseJson(std::string_view text);
// Throws std::runtime_error instead, without quoting the text, which may hold a secret.
Json ParseJson(std::string_view text);

// The text under a key; empty when it is absent or no text, or when `object` is no object.
std::string TextAt(const Json& object, const char* key);
