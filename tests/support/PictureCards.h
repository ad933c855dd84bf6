#pragma once

#include <optional>

#include "drive/Driver.h"
#include "drive/Sight.h"

// What a child hears and sees in the games that ask for pictures on cards.
namespace PictureCards {

// The rest of the key of the last clip heard whose key begins with `prefix`, passing over the game's
// introductions.
inline std::string LastAsked(const std::vector<Heard>& heard, const std::string& prefix) {
    for (auto h = heard.rbegin(); h != heard.rend(); ++h) {
        if (!h->clip.starts_with(prefix) || h->clip.find(".intro") != std::string::npos) continue;
        if (h->text.empty()) throw std::runtime_error(h->clip + " says nothing");
        return h->clip.substr(prefix.size());
    }
    throw std::runtime_error("nothing was asked with " + prefix);
}

struct Card {
    Seen target;
    std::string picture;  // Its name within the module.
};

// The targets that `isCard` takes, each with the module's picture that it shows.
inline std::vector<Card> Cards(const std::string& module, const std::function<bool(const Seen&)>& isCard) {
    const Sight sight = Sight::Take();
    std::vector<Card> cards;
    for (const Seen& target : sight.targets) {
        if (!isCard(target)) continue;
        const auto picture = std::ranges::find_if(sight.pictures, [&](const Seen& seen) {
            return seen.name.starts_with(module + "/") && target.rect.Contains(seen.rect);
        });
        if (picture == sight.pictures.end()) throw std::runtime_error(target.name + " shows nothing");
        cards.push_back({target, picture->name.substr(module.size() + 1)});
    }
    return cards;
}

// From the right answer that won a round to the next question, and a cheer between them if any.
struct RoundGap {
    Heard right, next;
    std::optional<Heard> cheer;
};

inline RoundGap GapAfterWin(const std::vector<Heard>& heard, const std::string& questionPrefix) {
    const auto right = std::ranges::find(heard, "ui/correct", &Heard::clip);
    const auto next =
        std::ranges::find_if(heard, [&](const Heard& h) { return h.clip.starts_with(questionPrefix); });
    if (right == heard.end() || next == heard.end()) throw std::runtime_error("no win and next question");
    const auto cheer = std::ranges::find_if(
        heard, [&](const Heard& h) { return !h.clip.starts_with(questionPrefix) && !h.text.empty(); });
    return {*right, *next, cheer == heard.end() ? std::nullopt : std::optional(*cheer)};
}

}  // namespace PictureCards

#include <gtest/gtest.h>

namespace PictureCards {

// After a round with a cheer, the cheer begins 1.5 s after the win and the next question waits for its
// end; without one, nothing is spoken between them. The question never comes before `leastGap`.
inline void ExpectCheerHeardWhole(const RoundGap& gap, bool cheers, double leastGap) {
    EXPECT_EQ(gap.cheer.has_value(), cheers);
    if (gap.cheer) {
        EXPECT_NEAR(gap.cheer->at - gap.right.at, 1.5, 0.1);
        EXPECT_GE(gap.next.at, gap.cheer->at + Speech(gap.cheer->clip).Length()) << gap.cheer->clip;
    }
    EXPECT_GT(gap.next.at - gap.right.at, leastGap) << "the question comes after the new cards";
}

}  // namespace PictureCards

#include <gmock/gmock.h>

#include "framework/records/Sessions.h"

namespace PictureCards {

// A round as the child played it: what was asked, the wrong taps, and the right answers it counts.
struct PlayedRound {
    std::string asked;
    int misses = 0;
    int right = 1;
};

// The statistics hold one finished play with each round's mistakes and right answers, and list each
// thing that was asked in a round with a mistake, once.
inline void ExpectFiled(const Kuvo::Profile::GameSessions& sessions, const std::vector<PlayedRound>& played) {
    ASSERT_THAT(sessions, testing::SizeIs(1));
    EXPECT_EQ(sessions[0]->status, GameSessionStatus::Finished);
    ASSERT_THAT(sessions[0]->rounds, testing::SizeIs(played.size()));
    std::vector<std::string> missed;
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(sessions[0]->rounds[i].incorrectAnswersCount, played[i].misses) << "round " << i + 1;
        EXPECT_EQ(sessions[0]->rounds[i].correctAnswersCount, played[i].right) << "round " << i + 1;
        if (played[i].misses > 0) missed.push_back(played[i].asked);
    }
    std::vector<std::string> filed = sessions[0]->incorrectAnswerList;
    std::ranges::sort(filed);
    std::ranges::sort(missed);
    missed.erase(std::ranges::unique(missed).begin(), missed.end());
    EXPECT_EQ(filed, missed);
}

}  // namespace PictureCards
