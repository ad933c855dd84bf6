/*
 * Rewrites text for two formats, a CSV cell and standard JSON, and reports no errors: input that
 * is cut short is carried through as far as it goes. The two functions share no state. StrictJson
 * reads from left to right and looks past white space after a comma or a word to decide what
 * becomes of it.
 */
#include "devtools/TextFormats.h"

#include <cctype>

namespace DevFormats {

std::string CsvCell(std::string_view text) {
    std::string cell(text);
    // The apostrophe goes in before the check for quoting, so it lands inside the quotes: =A1,B1
    // becomes "'=A1,B1".
    if (!cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos) cell.insert(0, 1, '\'');
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

namespace {

bool StartsName(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

bool InName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

}  // namespace

std::string StrictJson(std::string_view lenient) {
    std::string strict;
    strict.reserve(lenient.size() + lenient.size() / 4);
    for (std::size_t at = 0; at < lenient.size();) {
        const char c = lenient[at];
        if (c == '"') {  // a string, copied up to its closing quote
            // A backslash takes the next character along, so an escaped quote does not end the
            // string. That jump can pass the end of the text, hence the clamp.
            std::size_t end = at + 1;
            while (end < lenient.size() && lenient[end] != '"') end += lenient[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, lenient.size());
            strict.append(lenient.substr(at, end - at));
            at = end;
        } else if (c == ',') {
            const std::size_t next = SkipSpace(lenient, at + 1);
            if (next >= lenient.size() || (lenient[next] != '}' && lenient[next] != ']')) strict += c;
            at = next;
        } else if (StartsName(c)) {
            std::size_t end = at;
            while (end < lenient.size() && InName(lenient[end])) ++end;
            const std::string_view word = lenient.substr(at, end - at);
            const std::size_t next = SkipSpace(lenient, end);
            const bool isName = next < lenient.size() && lenient[next] == ':';
            // A word counts as a name by the colon after it, so true and null as values stay bare,
            // as does the e5 of 1e5.
            strict += isName ? "\"" + std::string(word) + "\"" : std::string(word);
            at = end;
        } else {
            strict += c;
            ++at;
        }
    }
    return strict;
}

}  // namespace DevFormats
