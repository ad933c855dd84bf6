/*
 * Fades a profile view in and out with routines on its own component, and pops its sheet on the
 * way in. Both directions stop the running routines first; otherwise a pending FadeOut could
 * switch off a view that has just been shown again.
 */
#include "profiles/ui/ProfileView.h"

#include "engine/input/InputSystem.h"
#include "framework/MainSoundManager.h"

namespace Kuvo::Profile {
namespace {

constexpr float FADE_TIME = 0.15f;
constexpr float POP_TIME = 0.25f;

}  // namespace

void ProfileView::Show() {
    StopAllRoutines();
    // A view caught in the middle of its fade keeps its alpha and rises from there.
    if (!object().IsActive()) object().alpha = 0;
    object().SetActive(true);
    object().takesPointer = true;
    StartRoutine(Tween::To(Prop::Alpha(object()), 1, FADE_TIME));
    StartRoutine(Tween::Along(Prop::Emphasis(*sheet), {0.9f, 1}, POP_TIME, Ease::Back));
}

void ProfileView::Hide() {
    StopAllRoutines();
    object().takesPointer = false;
    Input().SetFocus(nullptr);
    StartRoutine(FadeOut());
}

Routine ProfileView::FadeOut() {
    co_await Tween::To(Prop::Alpha(object()), 0, FADE_TIME);
    object().SetActive(false);
}

void ProfileView::TogglePopup(bool show, Object& popup) {
    MainSoundManager::Get().BtnClickSound();
    popup.SetActive(show);
}

}  // namespace Kuvo::Profile
