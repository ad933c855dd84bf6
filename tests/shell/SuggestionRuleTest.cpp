/*
 * Checks which games are put forward after one has been played, judged by mistakes, difficulty,
 * subject and shared keywords.
 */
#include "shell/suggestion/SuggestionRule.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SuggestionRule, StepsDownAfterTooManyMistakesAndUpOtherwise) {
    GameSettings played{.difficulty = 500, .allowedMistakeCounter = 3};
    GameSettings tooEasy{.difficulty = 99}, easier{.difficulty = 100}, same{.difficulty = 500};
    GameSettings harder{.difficulty = 900}, tooHard{.difficulty = 901};
    GameSettings otherSubject{.difficulty = 600, .gameSubject = GameSubjects::logic};
    GameSettings never{.difficulty = 600, .disableGameSuggestion = true};
    const std::vector all{&tooEasy, &easier, &played, &same, &harder, &tooHard, &otherSubject, &never};

    // Four mistakes exceed the three allowed, so the choice steps down; three do not. The span is
    // 400 each way: from 500 it takes in 100 and 900, but neither 99 nor 901.
    EXPECT_THAT(FindSuggestionCandidates(all, played, nullptr, 4).games, ElementsAre(&easier));
    EXPECT_THAT(FindSuggestionCandidates(all, played, nullptr, 3).games, ElementsAre(&harder));
    // The third argument rules out one game. With no harder one left, the others within the span
    // are taken, and in the next case even one outside it.
    EXPECT_THAT(FindSuggestionCandidates(all, played, &harder, 3).games, ElementsAre(&easier, &same));
    EXPECT_THAT(FindSuggestionCandidates({&played, &tooHard}, played, nullptr, 0).games,
                ElementsAre(&tooHard));
    EXPECT_THAT(FindSuggestionCandidates({&played, &otherSubject, &never}, played, nullptr, 0).games,
                IsEmpty());
}

TEST(SuggestionRule, WeighsGamesByTheKeywordsTheyShare) {
    GameSettings played{.difficulty = 100, .keywords = {Keywords::numbers, Keywords::counting}};
    GameSettings both{.difficulty = 200, .keywords = {Keywords::counting, Keywords::numbers}};
    GameSettings one{.difficulty = 200, .keywords = {Keywords::numbers}};
    GameSettings none{.difficulty = 200, .keywords = {Keywords::clock}};

    const auto found = FindSuggestionCandidates({&both, &none, &one}, played, nullptr, 0);
    // A game is listed once for each keyword it shares, so an even draw would favour the first two
    // to one.
    EXPECT_THAT(found.games, ElementsAre(&both, &both, &one));
    EXPECT_TRUE(found.sharesKeyword);
    EXPECT_FALSE(FindSuggestionCandidates({&none}, played, nullptr, 0).sharesKeyword);
}
