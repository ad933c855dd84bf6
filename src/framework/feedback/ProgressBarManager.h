#pragma once

#include "engine/Game.h"

// A row of stars at the top of a game of 3 to 6 rounds, which fills one more with each round won. It
// stands there throughout play and steps forward while a segment fills (the animator's "IsVisible").
class ProgressBarManager final : public Component {
public:
    static constexpr int FEWEST_ROUNDS = 3;
    static constexpr int MOST_ROUNDS = 6;

    Ref<Animator> progressBarAnimator;  // Also with the boolean "InPlay": the bar stands in the game.
    std::vector<Ref<Shape>> sessionBars, sessionBarShadows;
    std::vector<Ref<Object>> barStars;  // One a bar, shown once it is full.
    Ref<Object> barHolders, shadowHolders, background;
    Color grayBarColor = Color::Bytes(229, 229, 229);
    Color orangeBarColor = Color::Bytes(254, 154, 61);
    float fillDuration = 0.75f;
    float segmentGap = 8;

    void InitializeProgressBar(int totalSessions);
    void UpdateProgressBar(int completedSessions);
    // Takes the bar off the screen until the next game sets it up.
    void Hide();

    bool IsInPlay() const { return !isProgressBarDisabled && progressBarAnimator->GetBool("InPlay"); }
    int SegmentCount() const { return segmentCount; }
    int FullCount() const;

private:
    Routine Fill(Ref<Shape> bar, Ref<Object> star);

    bool isProgressBarDisabled = false;
    int segmentCount = 0;
    int fillsUnderWay = 0;
};
