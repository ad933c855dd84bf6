/*
 * Deals from a shuffled copy, so letterTemplates stays whole for the next Reset. Before the first
 * Reset there is nothing to deal.
 */
#include "games/language/tracing/TracableLetterGroup.h"

void TracableLetterGroup::Reset() {
    remainingLetters = letterTemplates;
    Random::Shuffle(remainingLetters);
}

TracableLetter::Template TracableLetterGroup::GetRandomLetter() {
    if (remainingLetters.empty()) return {};
    TracableLetter::Template dealt = std::move(remainingLetters.back());
    remainingLetters.pop_back();
    return dealt;
}
