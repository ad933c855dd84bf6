#pragma once

#include <string>
#include <string_view>

namespace DevFormats {

// One cell of a CSV line, for a text that came from outside: quoted when it holds a comma, a quote or a
// line break, and with an apostrophe before it when it begins with = + - or @, so that a spreadsheet
// takes it for text and not for a formula.
std::string CsvCell(std::string_view text);

// Strict JSON from the lenient kind: names without quotes are quoted, and commas before a closing
// bracket go. Strings are left as they are.
std::string StrictJson(std::string_view lenient);

}  // namespace DevFormats
