/*
 * Runs a story category's button: it pulses once the intro has had time to play, then accepts
 * taps. A tap starts fetching the story, plays a pulse and, after a short wait, reports the
 * category to the manager. A flag shared between the selectors refuses further taps while one
 * press is under way.
 */
#include "games/creative/stories/StoryTellingCategorySelector.h"

#include "engine/core/Runtime.h"
#include "framework/MainSoundManager.h"
#include "games/creative/stories/StoryTellingGameManager.h"

namespace {

struct Selection {
    bool isAnyCategorySelected = false;
};

}  // namespace

bool& StoryTellingCategorySelector::IsAnyCategorySelected() {
    return PerRun<Selection>().isAnyCategorySelected;
}

void StoryTellingCategorySelector::OnFirstFrame() {
    // Pulse scales from this value and restores it at the end, so repeated pulses do not add up.
    originalScale = object().scale;
    SetTakesTaps(false);
    const float introLength = gameManager ? gameManager->gameStartClip.Length() : 0;
    StartRoutine(Appear(introLength));
}

Routine StoryTellingCategorySelector::Appear(float delay) {
    co_await Seconds{delay};
    co_await Pulse(APPEAR_PULSE_TIME, 1, APPEAR_PULSE_SCALE);
    SetTakesTaps(true);
}

Routine StoryTellingCategorySelector::Pulse(float duration, float from, float to) {
    // Goes out and then back, so the whole pulse takes about twice the duration. Halfway out from
    // 1 to 1.2, the scale is 1.1 times the original.
    for (const bool out : {true, false}) {
        for (float t = 0; t <= duration; t += Time::Delta()) {
            const float share = std::clamp(t / duration, 0.0f, 1.0f);
            object().scale = originalScale * (out ? Lerp(from, to, share) : Lerp(to, from, share));
            co_await NextFrame{};
        }
    }
    object().scale = originalScale;
}

void StoryTellingCategorySelector::OnClick() {
    if (!takesTaps || isStoryCategoryLocked || IsAnyCategorySelected() || !gameManager) return;
    // Set before the routine's first wait, so a second tap during the pulse is refused on other
    // selectors too.
    IsAnyCategorySelected() = true;
    MainSoundManager::Get().BtnClickSound();
    gameManager->PrefetchStory(categoryName);
    // The manager runs the press, as opening the story hides this button.
    gameManager->StartRoutine(Press());
}

Routine StoryTellingCategorySelector::Press() {
    // Taken before the waits, to tell afterwards whether this selector still exists.
    const Ref<StoryTellingCategorySelector> self(this);
    co_await Pulse(TAP_PULSE_TIME, 1, TAP_PULSE_SCALE);
    co_await Seconds{TAP_WAIT};
    // Cleared before the test below and whatever its result, since a flag left set would make
    // later taps be refused.
    IsAnyCategorySelected() = false;
    if (self && gameManager) gameManager->OnCategorySelected(categoryName);
}

void StoryTellingCategorySelector::MarkCompleted() {
    if (categorySelectorImage) categorySelectorImage->color = Color{1, 1, 1, COMPLETED_ALPHA};
    if (completedMark) completedMark->SetActive(true);
}

void StoryTellingCategorySelector::SetTakesTaps(bool takes) {
    takesTaps = takes;
}
