/*
 * Turns button events into animator parameters, with a sound for clicks; the object needs an
 * Animator.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "framework/MainSoundManager.h"

// Passes a button's events on to the animator of its object.
class ClickableButtonAnimator final : public Component {
public:
    void OnBtnDown() { animator().SetBool("isDown", true); }
    void OnBtnUp() { animator().SetBool("isDown", false); }
    void OnBtnClick() {
        // Stays set after the click until SetActiveFalse is called.
        animator().SetBool("active", true);
        MainSoundManager::Get().BubblePopSound();
    }
    void SetActiveFalse() { animator().SetBool("active", false); }
    void OnBtnClickColor() {
        animator().SetTrigger("Activate");
        MainSoundManager::Get().BtnClickSound();
    }
    void ChangeBoolState(const std::string& boolName) {
        // Flips the current value, so two calls in a row cancel out.
        animator().SetBool(boolName, !animator().GetBool(boolName));
    }

private:
    Animator& animator() const { return object().Get<Animator>(); }
};
