#pragma once

#include "framework/records/Sessions.h"

// The figures that the statistics views show.
namespace Kuvo::Profile {

// The mean share of right answers over the rounds, in whole per cent; nothing when there is no round,
// or a round has no answer.
std::optional<int> CalculateSessionScore(const GameSession& session);

struct GameTotals {
    int played = 0;
    int unfinished = 0;
    double seconds = 0;
};

// Over all of one game's sub-groups.
GameTotals SumUp(const GameSessions& sessions, const std::string& gameId);

// Like "1h 2min 5s", or "1min 5s" under an hour.
std::string FormatPlayTime(double seconds, std::string_view minutesUnit, std::string_view secondsUnit);

}  // namespace Kuvo::Profile
