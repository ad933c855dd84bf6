/*
 * Holds back an action until the terms are accepted, then runs it. Acceptance is remembered in the
 * preferences, so later calls skip the popup.
 */
#include "profiles/account/PlayerProfileSignupTermsPopup.h"

#include "framework/utils/OutsideLinks.h"
#include "platform/Platform.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile {

void PlayerProfileSignupTermsPopup::Init(std::function<void()> onAccept) {
    acceptCallback = std::move(onAccept);
    // The key's presence decides, not its value. If it is there, the callback runs at once, inside
    // Init.
    Prefs().HasKey(HAS_ACCEPTED_SIGNUP_TERMS_KEY) ? OnAcceptTerms() : object().SetActive(true);
}

void PlayerProfileSignupTermsPopup::OnTermsToggle() {
    const auto isTicked = [](const Ref<Toggle>& toggle) { return toggle->IsOn(); };
    ProfileKit::SetInteractable(*acceptTermsButton, std::ranges::all_of(termsToggles, isTicked));
}

void PlayerProfileSignupTermsPopup::OnAcceptTerms() {
    Prefs().SetInt(HAS_ACCEPTED_SIGNUP_TERMS_KEY, 1);
    // Closes first, so that the callback starts with the popup out of the way.
    Close();
    if (acceptCallback) acceptCallback();
}

void PlayerProfileSignupTermsPopup::OpenLinkUserTerms() {
    OutsideLinks::Open("ProfileSignupTermsLinkTerms");
}

void PlayerProfileSignupTermsPopup::OpenLinkPrivacyTerms() {
    OutsideLinks::Open("ProfileSignupTermsLinkPrivacy");
}

}  // namespace Kuvo::Profile
