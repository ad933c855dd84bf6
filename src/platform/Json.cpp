/*
 * Parses and writes JSON so that bad input ends as null or as one plain exception.
 */
#include "platform/Json.h"

namespace {

// Copying and writing JSON recurse, so a peer's endless nesting would overflow the stack.
bool IsNestedTooDeep(std::string_view text) {
    constexpr int MAX_DEPTH = 100;
    int depth = 0;
    bool isInText = false;
    for (size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        // Skips the escaped character, so that \" does not end the text. Brackets inside a text
        // are not counted: ["[["] has depth 1.
        if (c == '\\') ++i;
        if (c == '"') isInText = !isInText;
        if (!isInText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

}  // namespace

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json TryParseJson(std::string_view text) {
    if (IsNestedTooDeep(text)) return {};
    // The last argument turns exceptions off; a broken text then yields a discarded value, which
    // becomes null below.
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json() : std::move(value);
}

Json ParseJson(std::string_view text) {
    Json value = TryParseJson(text);
    // Null also stands for nesting deeper than 100, and a text that is just null is refused as
    // well.
    if (value.is_null()) throw std::runtime_error("The text is not JSON");
    return value;
}

std::string TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}
