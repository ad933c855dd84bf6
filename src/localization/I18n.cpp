/*
 * Holds the texts of the run in two tables, one for the menu's language and one for the current
 * content language, and looks up texts by id. LoadLanguage sets the menu table and has to come
 * before lookups; GetContentText loads the other when it is first needed or the language has
 * changed. Files consist of key=value lines, with English standing in for a file that is absent.
 * The rest maps the system's locale to a two-letter code.
 */
#include "localization/I18n.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "localization/LocalizationService.h"

namespace I18n {
namespace {

// Languages whose code is their ISO 639-1 code, and those that keep an older one.
constexpr std::string_view PLAIN_CODES[] = {"af", "ar", "eu", "bg", "ca", "zh", "cs", "da", "nl", "en",
                                            "et", "fo", "fi", "fr", "de", "el", "hu", "is", "it", "ja",
                                            "ko", "lv", "lt", "no", "pl", "pt", "ro", "ru", "sh", "sk",
                                            "sl", "es", "sv", "th", "tr", "uk", "vi"};
constexpr std::pair<std::string_view, std::string_view> OTHER_CODES[] = {
    {"be", "BY"}, {"he", "IW"}, {"id", "IN"}, {"nb", "NO"},
    {"nn", "NO"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"}};

struct Texts {
    Table menu;
    std::string menuFile;
    std::string menuFont;
    Table content;
    std::string contentFile;
};

// Turns a backslash followed by n, as written in the file, into a real line break. Each search
// goes on from the last replacement, so the text is passed over once.
std::string WithLineBreaks(std::string value) {
    for (auto at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at)) {
        value.replace(at, 2, "\n");
    }
    return value;
}

// Tries the named file and then "en". If neither is there the table is empty, and lookups return
// their "not found" message instead of failing.
Table Load(std::string_view file) {
    for (const auto name : {file, std::string_view("en")}) {
        if (const auto text = Assets::TryReadText(fmt::format("I18n/{}.txt", name))) return Parse(*text);
    }
    Log::Error("File not found for I18n: Assets/Resources/I18n/{}.txt", GetLanguage());
    return {};
}

std::string LookUp(const Table& table, std::string_view textId) {
    if (const auto found = table.find(textId); found != table.end()) return found->second;
    Log::Problem("The key '{}' was not found in the dictionary.", textId);
    return fmt::format("TextId: {} not found", textId);
}

std::string Convert(std::string text, int (*letter)(int)) {
    // tolower and toupper are defined for unsigned char values and EOF, so a byte of a UTF-8
    // letter, negative where char is signed, must be cast first.
    for (char& c : text) c = static_cast<char>(letter(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Table Parse(std::string_view text) {
    Table table;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // The first equals sign divides the line, so "a=b=c" gives key "a" and value "b=c". Spaces
        // are kept on both sides. When a key occurs twice, emplace keeps the first value.
        const auto equals = line.find('=');
        if (equals == std::string::npos || line.starts_with('#')) continue;
        table.emplace(line.substr(0, equals), WithLineBreaks(line.substr(equals + 1)));
    }
    return table;
}

void LoadLanguage(std::string_view file, std::string menuFont) {
    // Replaces the whole struct, so the content table and its file name are emptied too and the
    // next GetContentText loads afresh.
    PerRun<Texts>() = {.menu = Load(file), .menuFile = std::string(file), .menuFont = std::move(menuFont)};
}

const Table& Fields() {
    return PerRun<Texts>().menu;
}

std::string GetText(std::string_view textId) {
    return LookUp(Fields(), textId);
}

std::string GetContentText(std::string_view textId) {
    Texts& texts = PerRun<Texts>();
    const std::string& code = LocalizationService::Instance().Current().code;
    if (code == texts.menuFile) return GetText(textId);
    // One content table is held at a time: going from "hi" to "en-IN" and back loads three times.
    // A language without a file keeps the English table under its own code, so the file is not
    // looked for at each call.
    if (code != texts.contentFile) {
        texts.content = Load(code);
        texts.contentFile = code;
    }
    return LookUp(texts.content, textId);
}

const std::string& GetFont() {
    return PerRun<Texts>().menuFont;
}

std::string GetLanguage() {
    return Convert(Get2LetterISOCodeFromSystemLanguage(), std::tolower);
}

std::string Get2LetterISOCodeFromSystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is set and not empty decides, even when its language is unknown
        // and gives "EN"; the later ones are then not asked.
        if (locale && *locale) return Get2LetterISOCode(locale);
    }
    return "EN";
}

// Cuts off region, encoding and variant before the lookup: "pt_BR.UTF-8" becomes "pt" and gives
// "PT", while "he_IL" gives "IW" from the second table. The match is case-sensitive, and anything
// else, such as "C", gives "EN".
std::string Get2LetterISOCode(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (std::ranges::count(PLAIN_CODES, language) > 0) return Convert(std::string(language), std::toupper);
    for (const auto& [iso, code] : OTHER_CODES) {
        if (iso == language) return std::string(code);
    }
    return "EN";
}

}  // namespace I18n

std::string I18nStaticTextTranslator::LocalizeText(std::string_view textId) {
    if (textId.empty()) return "";
    if (textId == "ISOCode") return I18n::GetLanguage();
    // Tested first because GetText would return its "not found" message for a missing key; here
    // the id itself is shown instead.
    if (I18n::Fields().contains(textId)) return I18n::GetText(textId);
    Log::Warning("No {} key in the I18n.Fields", textId);
    return std::string(textId);
}
