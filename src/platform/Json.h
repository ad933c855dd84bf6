#pragma once

// Slow to compile: include it from source files only. Every use of the library includes it from here, so
// that all of them read whole numbers in the one safe way below.
#include <concepts>
#include <limits>

#include <nlohmann/json.hpp>

// A whole number is read only when it fits: the library would cast any number, even 1e300, to the type asked
// for, which is undefined. Anything else throws, as a value of the wrong type does.
template <std::integral Whole>
    requires(!std::same_as<Whole, bool>)
struct nlohmann::adl_serializer<Whole, void> {
    template <class Value>
    static void to_json(Value& json, Whole whole) {
        nlohmann::to_json(json, whole);
    }

    template <class Value>
    static void from_json(const Value& json, Whole& whole) {
        using Limits = std::numeric_limits<Whole>;
        if (const auto* signedValue = json.template get_ptr<const typename Value::number_integer_t*>()) {
            if (std::in_range<Whole>(*signedValue)) return void(whole = static_cast<Whole>(*signedValue));
        } else if (const auto* unsignedValue = json.template get_ptr<const typename Value::number_unsigned_t*>()) {
            if (std::in_range<Whole>(*unsignedValue)) return void(whole = static_cast<Whole>(*unsignedValue));
        } else if (const auto* real = json.template get_ptr<const typename Value::number_float_t*>()) {
            // Truncated, as the library does, once it is known to fit.
            if (*real > static_cast<double>(Limits::min()) - 1 && *real < static_cast<double>(Limits::max()) + 1)
                return void(whole = static_cast<Whole>(*real));
        } else {
            throw nlohmann::detail::type_error::create(302, "a whole number was expected", &json);
        }
        throw nlohmann::detail::out_of_range::create(406, "the number does not fit", &json);
    }
};

// An enumeration is stored as its number, and read through the one above.
template <class Enumeration>
    requires std::is_enum_v<Enumeration>
struct nlohmann::adl_serializer<Enumeration, void> {
    using Number = std::underlying_type_t<Enumeration>;

    template <class Value>
    static void to_json(Value& json, Enumeration value) {
        json = static_cast<Number>(value);
    }

    template <class Value>
    static void from_json(const Value& json, Enumeration& value) {
        value = static_cast<Enumeration>(json.template get<Number>());
    }
};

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
