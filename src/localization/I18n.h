#pragma once

#include <map>
#include <string>
#include <string_view>

// The shown texts, by key. Menus keep the edition's language for the whole run; the words inside
// games follow the current content language.
namespace I18n {

using Table = std::map<std::string, std::string, std::less<>>;

// Reads "key=value" lines. "#" begins a comment, and "\n" in a value is a line break.
Table Parse(std::string_view text);

// Fills Fields from I18n/<file>, or from I18n/en when there is no such file.
void LoadLanguage(std::string_view file, std::string menuFont);

const Table& Fields();

// A missing key is reported, and gives a text that names it.
std::string GetText(std::string_view textId);
std::string GetContentText(std::string_view textId);

// The family of the edition's menu font.
const std::string& GetFont();

// The device's language, not the edition's: "et" and "ET".
std::string GetLanguage();
std::string Get2LetterISOCodeFromSystemLanguage();

// The same code for a locale name such as "et_EE.UTF-8".
std::string Get2LetterISOCode(std::string_view locale);

}  // namespace I18n

namespace I18nStaticTextTranslator {

// For keys that come from data: one that the table lacks stands for itself.
std::string LocalizeText(std::string_view textId);

}  // namespace I18nStaticTextTranslator
