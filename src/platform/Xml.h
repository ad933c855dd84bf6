#pragma once

#include <string>
#include <string_view>
#include <vector>

// As much XML as the object store's replies need.
namespace Xml {

std::string Escape(std::string_view text);

// The text of each <tag> element, in order; the elements must hold nothing but text.
std::vector<std::string> Texts(std::string_view document, std::string_view tag);
// The first of them, or the empty text.
std::string Text(std::string_view document, std::string_view tag);

}  // namespace Xml
