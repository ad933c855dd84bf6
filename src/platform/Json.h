#pragma once

// Slow to compile: include it from source files only.
#include <nlohmann/json.hpp>

// Keeps the keys of an object in the order they were written.
using Json = nlohmann::ordered_json;

// Compact text. Bytes that are not UTF-8 are replaced, so that no record is lost to a stray one.
inline std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Throws std::runtime_error without quoting the text, which may hold a secret.
inline Json ParseJson(std::string_view text) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) throw std::runtime_error("The text is not JSON");
    return value;
}

// The text under a key; empty when it is absent or no text, or when `object` is no object.
inline std::string TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}
