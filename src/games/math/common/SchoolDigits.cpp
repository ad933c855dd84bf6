#include "games/math/common/SchoolDigits.h"

#include <algorithm>
#include <array>

#include "framework/GameHost.h"

namespace {

// Languages that have digits of their own which their schools no longer teach.
constexpr std::array SCHOOLS_WRITE_0_TO_9{"ta"};

}  // namespace

std::vector<std::string> SchoolDigits() {
    const AppLocaleLanguageSettings& language = *GameHost::Current()->appSettings->currentLanguageSettings;
    const bool ownDigits =
        std::ranges::find(SCHOOLS_WRITE_0_TO_9, language.code) == SCHOOLS_WRITE_0_TO_9.end();
    std::vector<std::string> digits;
    for (int n = 0; n < std::max<int>(10, std::ssize(language.numbers)); ++n)
        digits.push_back(ownDigits && std::ssize(language.numbers) > n ? language.numbers[n]
                                                                       : std::to_string(n));
    return digits;
}
