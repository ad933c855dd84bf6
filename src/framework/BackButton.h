#pragma once

#include "engine/Game.h"
#include "framework/ChromeButton.h"

// The one back button. In the menu it acts on a tap; with `blockEnabled`, inside games, only after
// being held, so that a stray finger doesn't end the game.
class BackButton final : public ChromeButton {
public:
    static constexpr float BLOCK_TIME = 0.5f;

    static inline Event<> BackButtonPressed;  // On every press.

    std::function<void()> OnClickEvent;
    bool blockEnabled = false;
    Ref<Animator> blockCountdown;
    Ref<Text> countdownNumbers;
    Ref<Shape> countdownBar;

    void SetEnableBlock(bool enabled) { blockEnabled = enabled; }
    void SetOnClickEvent(std::function<void()> action) { OnClickEvent = std::move(action); }
    // For a listener of BackButtonPressed: the press being announced comes to nothing.
    void CancelPress() { pressWasCancelled = true; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void Update() override;
    bool IsAtRest() const override;

    void CompleteHold();
    void ShowCountdown(bool show);
    void Act();

    bool isPressedDown = false;
    bool pressWasGuarded = false;
    bool pressWasCancelled = false;
    int blockShowAndStayTimesLeft = 0;  // Until three holds were completed, the hint outstays a tap.
    float blockShowAndStaySecondsLeft = 0;
    float blockTimeLeft = BLOCK_TIME;
};
