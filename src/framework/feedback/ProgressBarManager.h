#pragma once

#include "engine/Game.h"

// Slides in after each round to fill one more segment. It serves games of 3 to 6 rounds.
class ProgressBarManager final : public Component {
public:
    static constexpr int FEWEST_ROUNDS = 3;
    static constexpr int MOST_ROUNDS = 6;

    Ref<Animator> progressBarAnimator;
    std::vector<Ref<Shape>> sessionBars, sessionBarShadows;
    Ref<Object> barHolders, shadowHolders, background;
    Color grayBarColor = Color::Bytes(229, 229, 229);
    Color orangeBarColor = Color::Bytes(254, 154, 61);
    float fillDuration = 0.75f;
    float segmentGap = 8;

    void InitializeProgressBar(int totalSessions);
    void UpdateProgressBar(int completedSessions);
    void Hide();

private:
    Routine Fill(Ref<Shape> bar);

    bool isProgressBarDisabled = false;
    int fillsUnderWay = 0;
};
