/*
 * Takes a sign-up from the button through the terms, the local checks and the manager's request to
 * a popup that signs the new account in. The fields carry the e-mail and password across all these
 * steps, so they must stay filled until the popup's sign-in has read them.
 */
#include "profiles/account/PlayerProfileAccountCreationView.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "profiles/account/AccountForms.h"

namespace Kuvo::Profile {

using namespace AccountForms;

void PlayerProfileAccountCreationView::Init() {
    signUpErrorMessage->text.clear();
    accountCreationConfirmPopup->SetActive(false);
    FirebaseEventLogger::LogProfileInteraction("CreateAccountStart");
}

// Whoever opens the view next must not find a password waiting in it.
void PlayerProfileAccountCreationView::OnDisabled() {
    passwordSignUpText->SetValue("");
    passwordRepeatSignUpText->SetValue("");
}

void PlayerProfileAccountCreationView::OnEmailSignUp() {
    // The fields are checked only after the terms are accepted, since the checks are part of the
    // callback.
    manager.ShowSignupTermsPopup([this] { SignUp(); });
}

Task<> PlayerProfileAccountCreationView::SignUp() {
    const std::string email = emailSignUpText->Value();
    const std::string password = passwordSignUpText->Value();
    std::string complaint = CheckEmail(email);
    // The first complaint wins: passwords are not looked at while the e-mail is refused.
    if (complaint.empty()) complaint = CheckNewPassword(password, passwordRepeatSignUpText->Value());
    SetErrorText(*signUpErrorMessage, complaint);
    if (!complaint.empty()) co_return;

    const auto result = co_await manager.SignUp(email, password);
    if (!result.success) co_return SetErrorText(*signUpErrorMessage, result.messageCode);
    accountCreationConfirmPopupError->text.clear();
    accountCreationConfirmPopup->SetActive(true);
}

Task<> PlayerProfileAccountCreationView::OnAccountCreationConfirm() {
    const auto result = co_await manager.Login(emailSignUpText->Value(), passwordSignUpText->Value());
    // The popup stays open after a failure, so the sign-in can be tried again without a second
    // sign-up.
    if (!result.success) co_return SetErrorText(*accountCreationConfirmPopupError, result.messageCode);
    accountCreationConfirmPopup->SetActive(false);
}

}  // namespace Kuvo::Profile
