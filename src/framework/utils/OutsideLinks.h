#pragma once

#include <string>
#include <string_view>

// The addresses that lead out of the app. Each is the text under its key, unless the settings file has
// "link.<key>"; one that is no URL is a page of the app's content.
namespace OutsideLinks {

// With a `fallback`, that takes the place of the text.
std::string Address(std::string_view key, std::string_view fallback = {});
void Open(std::string_view key, std::string_view fallback = {});

}  // namespace OutsideLinks
