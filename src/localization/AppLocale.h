#pragma once

#include <algorithm>
#include <initializer_list>

namespace Kuvo::Localization {

// An edition of the app. Hindi is the Indian edition with seven content languages.
enum class AppLocale {
    Estonian,
    Hindi,
    IndianEnglish,
    Ukraine,
    Sweden,
    Denmark,
    Latvia,
    Lithuania,
    Poland,
    English,
};

// A content language. None and All name no single language.
enum class AppLocaleLanguage {
    None,
    All,
    Hindi,
    IndianEnglish,
    Marathi,
    Punjabi,
    Tamil,
    Gujarati,
    Kannada,
    Ukraine,
    Estonian,
    Sweden,
    Denmark,
    Latvia,
    Lithuania,
    Poland,
    English,
};

inline bool IsOneOf(AppLocale edition, std::initializer_list<AppLocale> editions) {
    return std::ranges::find(editions, edition) != editions.end();
}

}  // namespace Kuvo::Localization

using Kuvo::Localization::AppLocale;
using Kuvo::Localization::AppLocaleLanguage;
