#pragma once

#include "engine/Game.h"
#include "engine/ui/Toggle.h"

namespace Kuvo::Profile {

// Stands before a sign-up and the hosted login, until the terms have been accepted once on this device.
class PlayerProfileSignupTermsPopup final : public Component {
public:
    static constexpr const char* HAS_ACCEPTED_SIGNUP_TERMS_KEY = "HasAcceptedSignUpTermsKey";

    std::vector<Ref<Toggle>> termsToggles;
    Ref<Button> acceptTermsButton;

    void Init(std::function<void()> onAccept);
    void OnTermsToggle();
    void OnAcceptTerms();
    void Close() { object().SetActive(false); }

    static void OpenLinkUserTerms();
    static void OpenLinkPrivacyTerms();

private:
    std::function<void()> acceptCallback;
};

PlayerProfileSignupTermsPopup& BuildSignupTermsPopup(Object& screens);

}  // namespace Kuvo::Profile
