/*
 * Fills the sign-in form and sends it to the manager, showing a complaint when the address or the
 * request fails.
 */
#include "profiles/account/PlayerProfileLoginView.h"

#include "profiles/account/AccountForms.h"

namespace Kuvo::Profile {

using AccountForms::SetErrorText;

void PlayerProfileLoginView::Init(const std::string& email, const std::string& password) {
    // Both popups may still be open from an earlier visit.
    forgotPasswordPopup->object().SetActive(false);
    resetPasswordPopup->object().SetActive(false);
    loginErrorMessage->text.clear();
    emailLoginText->SetValue(email);
    passwordLoginText->SetValue(password);
}

Task<> PlayerProfileLoginView::Login() {
    if (!PlayerProfileManager::IsValidEmail(emailLoginText->Value())) {
        // A malformed address is answered here, without a request.
        co_return SetErrorText(*loginErrorMessage, "ProfileLoginErrorInvalid");
    }
    const auto result = co_await manager.Login(emailLoginText->Value(), passwordLoginText->Value());
    if (!result.success) SetErrorText(*loginErrorMessage, result.messageCode);
}

}  // namespace Kuvo::Profile
