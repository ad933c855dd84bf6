#include "profiles/account/PlayerProfileSignupTermsPopup.h"

#include "engine/assets/Assets.h"
#include "localization/I18n.h"
#include "platform/Platform.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile {
namespace {

void OpenLink(const char* key) {
    const std::string link = Platform::Current().config.Link(key, I18n::GetText(key));
    Platform::Current().desktop->OpenLink(Url::Parse(link) ? link : (Assets::Folder() / link).string());
}

}  // namespace

void PlayerProfileSignupTermsPopup::Init(std::function<void()> onAccept) {
    acceptCallback = std::move(onAccept);
    Prefs().HasKey(HAS_ACCEPTED_SIGNUP_TERMS_KEY) ? OnAcceptTerms() : object().SetActive(true);
}

void PlayerProfileSignupTermsPopup::OnTermsToggle() {
    const auto isTicked = [](const Ref<Toggle>& toggle) { return toggle->IsOn(); };
    ProfileKit::SetInteractable(*acceptTermsButton, std::ranges::all_of(termsToggles, isTicked));
}

void PlayerProfileSignupTermsPopup::OnAcceptTerms() {
    Prefs().SetInt(HAS_ACCEPTED_SIGNUP_TERMS_KEY, 1);
    Close();
    if (acceptCallback) acceptCallback();
}

void PlayerProfileSignupTermsPopup::OpenLinkUserTerms() {
    OpenLink("ProfileSignupTermsLinkTerms");
}

void PlayerProfileSignupTermsPopup::OpenLinkPrivacyTerms() {
    OpenLink("ProfileSignupTermsLinkPrivacy");
}

}  // namespace Kuvo::Profile
