#pragma once

#include <array>

namespace Kuvo::Profile {

// How a play of a game ended. Undefined is the value between games.
enum class GameSessionStatus { Finished, Unfinished, Undefined };

constexpr auto ValueNames(GameSessionStatus) {
    return std::array{"Finished", "Unfinished", "Undefined"};
}

}  // namespace Kuvo::Profile

using Kuvo::Profile::GameSessionStatus;
