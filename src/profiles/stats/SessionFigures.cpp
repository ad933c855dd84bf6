/*
 * Turns session records into the numbers and the text that the statistics show, without keeping
 * any state.
 */
#include "profiles/stats/SessionFigures.h"

#include <fmt/core.h>

#include <cmath>

namespace Kuvo::Profile {

std::optional<int> CalculateSessionScore(const GameSession& session) {
    if (session.rounds.empty()) return std::nullopt;
    float sum = 0;
    for (const GameSessionRound& round : session.rounds) {
        const auto right = static_cast<float>(round.correctAnswersCount);
        const auto wrong = static_cast<float>(round.incorrectAnswersCount);
        // One round without answers, or with a negative count, voids the whole score; this also
        // keeps 0 / 0 out of the sum.
        if (right < 0 || wrong < 0 || right + wrong == 0) return std::nullopt;
        sum += right / (right + wrong);
    }
    // Rounds weigh the same whatever their length: 1 of 1 and 0 of 9 give 50, not 10. The cast
    // cuts off the fraction, so 62.5 becomes 62.
    return static_cast<int>(sum / static_cast<float>(session.rounds.size()) * 100);
}

GameTotals SumUp(const GameSessions& sessions, const std::string& gameId) {
    GameTotals totals;
    for (const auto& session : sessions) {
        if (session->gameId != gameId) continue;
        ++totals.played;
        totals.unfinished += session->status == GameSessionStatus::Unfinished;
        // The device's clock may have been set back during a game.
        totals.seconds += std::max(0.0, session->endTime.SecondsSince(session->startTime));
    }
    return totals;
}

std::string FormatPlayTime(double seconds, std::string_view minutesUnit, std::string_view secondsUnit) {
    // Rounding comes before the split into units, so 59.6 seconds read as 1 minute 0 seconds, not
    // as 0 minutes 60.
    const long total = std::lrint(seconds);
    const std::string hours = total >= 3600 ? fmt::format("{}h ", total / 3600) : "";
    return fmt::format("{}{}{} {}{}", hours, total / 60 % 60, minutesUnit, total % 60, secondsUnit);
}

}  // namespace Kuvo::Profile
