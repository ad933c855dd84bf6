/*
 * Escapes text for XML and pulls the text of named elements out of a document by plain search,
 * without parsing its structure. Texts cuts out the raw text and only then unescapes it, so an
 * escaped "<" cannot end an element early.
 */
#include "platform/Xml.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>

namespace Xml {
namespace {

constexpr std::pair<char, std::string_view> ENTITIES[] = {
    {'&', "amp"}, {'<', "lt"}, {'>', "gt"}, {'"', "quot"}, {'\'', "apos"}};

// "lt" gives "<"; "#65" and "#x41" both give "A". An unknown name gives nothing, so its entity
// vanishes from the text.
std::string Resolve(const std::string& name) {
    for (const auto& [character, entity] : ENTITIES) {
        if (name == entity) return {character};
    }
    if (!name.starts_with('#')) return {};
    const bool isHex = name.starts_with("#x");
    const auto code = static_cast<gunichar>(std::strtoul(name.c_str() + 1 + isHex, nullptr, isHex ? 16 : 10));
    char bytes[6];
    return {bytes, static_cast<size_t>(g_unichar_to_utf8(code, bytes))};
}

std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // An ampersand with no semicolon after it is kept. Replaced text is not read again:
        // "&amp;lt;" becomes "&lt;".
        const size_t end = text.front() == '&' ? text.find(';') : text.npos;
        plain += end == text.npos ? std::string{text.front()} : Resolve(std::string(text.substr(1, end - 1)));
        text.remove_prefix(end == text.npos ? 1 : end + 1);
    }
    return plain;
}

}  // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto* entity =
            std::ranges::find(ENTITIES, character, &std::pair<char, std::string_view>::first);
        escaped +=
            entity == std::end(ENTITIES) ? std::string{character} : fmt::format("&{};", entity->second);
    }
    return escaped;
}

std::vector<std::string> Texts(std::string_view document, std::string_view tag) {
    // The closing bracket is part of the search, so "Key" does not match "KeyCount", nor a tag
    // with attributes.
    const std::string opening = fmt::format("<{}>", tag);
    std::vector<std::string> texts;
    for (size_t start = 0; (start = document.find(opening)) != document.npos;) {
        document.remove_prefix(start + opening.size());
        texts.push_back(Unescape(document.substr(0, document.find('<'))));
    }
    return texts;
}

std::string Text(std::string_view document, std::string_view tag) {
    const auto texts = Texts(document, tag);
    return texts.empty() ? std::string() : texts.front();
}

}  // namespace Xml
