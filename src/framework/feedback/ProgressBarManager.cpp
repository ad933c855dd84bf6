/*
 * Lays out one segment per round and fills them as rounds are won. InitializeProgressBar must run
 * first, since it clears the last game's state and decides whether the bar is used at all;
 * UpdateProgressBar then starts a Fill for the round just completed. Fills may overlap and share a
 * counter.
 */
#include "framework/feedback/ProgressBarManager.h"

namespace {

constexpr float PAUSE_AROUND_FILL = 1;
constexpr float BOUNCE_TIME = 0.3f;
constexpr float BOUNCE_SCALE = 1.25f;

}  // namespace

void ProgressBarManager::InitializeProgressBar(int totalSessions) {
    Hide();
    const bool isShort = totalSessions == FEWEST_ROUNDS;
    barHolders->size.x = shadowHolders->size.x = isShort ? 300 : 400;
    background->size.x = isShort ? 321 : 428;
    // For 2 or 7 rounds the bar stays hidden and later updates are ignored.
    isProgressBarDisabled = totalSessions < FEWEST_ROUNDS || totalSessions > MOST_ROUNDS;
    if (isProgressBarDisabled) return;

    segmentCount = totalSessions;
    // Adding one gap before dividing allows for the last segment having none after it: for 6
    // rounds, (400 + 8) / 6 - 8 = 60, and 6 * 60 + 5 * 8 = 400.
    const float width = (barHolders->size.x + segmentGap) / static_cast<float>(totalSessions) - segmentGap;
    const auto prepare = [&](Shape& segment, Color color, float fill) {
        segment.color = color;
        segment.fill = fill;
        segment.object().size.x = width;
        segment.object().SetScale(1);
        segment.object().SetActive(segment.object().SiblingIndex() < totalSessions);
    };
    for (const Ref<Shape>& shadow : sessionBarShadows) prepare(*shadow, grayBarColor, 1);
    for (const Ref<Shape>& bar : sessionBars) prepare(*bar, orangeBarColor, 0);
    for (const Ref<Object>& star : barStars) star->SetActive(false);
    progressBarAnimator->SetBool("InPlay", true);
}

void ProgressBarManager::UpdateProgressBar(int completedSessions) {
    if (isProgressBarDisabled || completedSessions < 1 || completedSessions > std::ssize(sessionBars)) return;
    StartRoutine(Fill(sessionBars[completedSessions - 1], barStars[completedSessions - 1]));
}

int ProgressBarManager::FullCount() const {
    return static_cast<int>(std::ranges::count_if(
        sessionBars, [](const Ref<Shape>& bar) { return bar->object().IsActive() && bar->fill >= 1; }));
}

Routine ProgressBarManager::Fill(Ref<Shape> bar, Ref<Object> star) {
    ++fillsUnderWay;
    progressBarAnimator->SetBool("IsVisible", true);
    co_await Seconds{PAUSE_AROUND_FILL};
    co_await Tween::To(Prop::Field(*bar, bar->fill), 1, fillDuration, Ease::Linear);
    star->SetActive(true);
    StartRoutine(Tween::Along(Prop::Scale(bar->object()), {1, BOUNCE_SCALE, 1}, BOUNCE_TIME, Ease::Linear));
    co_await Seconds{PAUSE_AROUND_FILL};
    // Only the last fill to finish lets the bar step back; an earlier one leaves it forward.
    progressBarAnimator->SetBool("IsVisible", --fillsUnderWay > 0);
}

void ProgressBarManager::Hide() {
    StopAllRoutines();
    // Stopped fills never reach their own decrement, so the count is cleared here.
    fillsUnderWay = 0;
    segmentCount = 0;
    progressBarAnimator->SetBool("IsVisible", false);
    progressBarAnimator->SetBool("InPlay", false);
}
