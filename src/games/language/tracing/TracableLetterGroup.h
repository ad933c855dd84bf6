#pragma once

#include "games/language/tracing/TracableLetter.h"

// Figures that are played together. It deals each of them once, in random order.
class TracableLetterGroup final : public Component {
public:
    std::vector<TracableLetter::Template> letterTemplates;
    std::string groupId;

    void Reset();
    bool IsEmpty() const { return remainingLetters.empty(); }
    // Empty once all are dealt.
    TracableLetter::Template GetRandomLetter();

private:
    std::vector<TracableLetter::Template> remainingLetters;
};
