#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// For enumerations counted from 0 that have a function ValueNames(Enum) beside them.
namespace Kuvo::Utils {

template <class Enum>
std::string NameOf(Enum value) {
    return ValueNames(value).at(static_cast<size_t>(value));
}

// Reads a value's exact name or its number. Throws std::invalid_argument for anything else.
template <class Enum>
Enum ParseEnum(std::string_view text) {
    const auto names = ValueNames(Enum{});
    for (size_t number = 0; number < names.size(); ++number) {
        if (text == names[number] || text == std::to_string(number)) return static_cast<Enum>(number);
    }
    throw std::invalid_argument("Unknown value \"" + std::string(text) + "\"");
}

}  // namespace Kuvo::Utils
