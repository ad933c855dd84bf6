/*
 * Runs the back button in two modes. Without a block, a completed click runs OnClickEvent; with
 * `blockEnabled`, OnPointerDown starts a hold that Update counts down and CompleteHold turns into
 * the action. The countdown also serves as a hint: while holds are left in the stored counter, it
 * stays up for a while after an early release. Press state is set on pointer down and read again
 * on click, so one finger can't trigger both ways of acting.
 */
#include "framework/BackButton.h"

#include "framework/MainSoundManager.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/utils/StaticFuncs.h"
#include "platform/Platform.h"

namespace {

constexpr const char* BLOCK_SHOW_AND_STAY_TIMES_LEFT_NAME = "ingame_block_show_and_stay_times_left";
constexpr int BLOCK_SHOW_AND_STAY_TIMES = 3;
constexpr float BLOCK_SHOW_AND_STAY_SECONDS = 2;

}  // namespace

void BackButton::OnFirstFrame() {
    if (!Prefs().HasKey(BLOCK_SHOW_AND_STAY_TIMES_LEFT_NAME)) {
        Prefs().SetInt(BLOCK_SHOW_AND_STAY_TIMES_LEFT_NAME, BLOCK_SHOW_AND_STAY_TIMES);
    }
    blockShowAndStayTimesLeft = Prefs().GetInt(BLOCK_SHOW_AND_STAY_TIMES_LEFT_NAME, 0);
}

// A hold ends with the button's visibility, or it would go on counting once the button is shown
// again.
void BackButton::OnDisabled() {
    ChromeButton::OnDisabled();
    isPressedDown = false;
}

void BackButton::OnPointerDown(const PointerEvent& event) {
    ChromeButton::OnPointerDown(event);
    // Reset before the event is raised, because a listener may call CancelPress while it is being
    // told of this press.
    pressWasCancelled = false;
    BackButtonPressed.Raise();
    FirebaseEventLogger::LogButtonPress("back_button");
    pressWasGuarded = blockEnabled;
    if (!interactable) return;
    MainSoundManager::Get().BtnClickSound();
    if (!blockEnabled || pressWasCancelled) return;
    isPressedDown = true;
    blockShowAndStaySecondsLeft = BLOCK_SHOW_AND_STAY_SECONDS;
    blockTimeLeft = BLOCK_TIME;
    ShowCountdown(true);
}

void BackButton::Update() {
    if (!blockEnabled) return ShowCountdown(false);
    if (isPressedDown) {
        blockTimeLeft -= Time::Delta();
        if (blockTimeLeft <= 0) CompleteHold();
    } else if (blockShowAndStayTimesLeft > 0 && blockShowAndStaySecondsLeft > 0) {
        // The two seconds run only while no finger is down; each guarded press sets them anew.
        blockShowAndStaySecondsLeft -= Time::Delta();
        if (blockShowAndStaySecondsLeft <= 0) ShowCountdown(false);
    }
    // Never shows less than 1: with 0 s left, ceil(0) gives 0, which is raised to 1. The bar below
    // fills the other way: 0.25 s left of 0.5 gives 0.5.
    countdownNumbers->text = std::to_string(std::max(1, static_cast<int>(std::ceil(2 * blockTimeLeft))));
    countdownBar->fill = 1 - blockTimeLeft / BLOCK_TIME;
}

bool BackButton::IsAtRest() const {
    return !isPressedDown &&
           !(blockEnabled && blockShowAndStayTimesLeft > 0 && blockShowAndStaySecondsLeft > 0);
}

void BackButton::CompleteHold() {
    isPressedDown = false;
    ShowCountdown(false);
    // Only completed holds count, 3 to 2 to 1 to 0, and the stored value keeps this across runs.
    // All state is settled before Act, whose action may change this button.
    if (blockShowAndStayTimesLeft > 0)
        Prefs().SetInt(BLOCK_SHOW_AND_STAY_TIMES_LEFT_NAME, --blockShowAndStayTimesLeft);
    Act();
}

void BackButton::OnPointerUp(const PointerEvent& event) {
    ChromeButton::OnPointerUp(event);
    isPressedDown = false;
    // With the hint used up, the countdown vanishes on release. Before that an early release
    // refills it to 0.5 s and leaves it on display for Update to hide.
    if (blockShowAndStayTimesLeft <= 0) {
        ShowCountdown(false);
    } else if (blockTimeLeft > 0) {
        blockTimeLeft = BLOCK_TIME;
    }
}

// The finger that completed a hold must not also tap whatever the button has come to mean since.
void BackButton::OnPointerClick(const PointerEvent&) {
    // `blockEnabled` alone is not enough: the action of a hold may switch it off before the finger
    // lifts, and `pressWasGuarded` still remembers how the press began.
    if (!blockEnabled && !pressWasGuarded && !pressWasCancelled && interactable) Act();
}

void BackButton::ShowCountdown(bool show) {
    StaticFuncs::AnimatorSetBoolIsDown(*blockCountdown, show);
}

// On a copy, as the action may replace itself.
void BackButton::Act() {
    if (const auto action = OnClickEvent) action();
}
