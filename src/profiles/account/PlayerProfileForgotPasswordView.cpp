/*
 * Checks an e-mail address, asks the manager to send a reset code and then hands over to the reset
 * popup. A refusal at either step leaves this popup open with its error.
 */
#include "profiles/account/PlayerProfileForgotPasswordView.h"

#include "profiles/account/AccountForms.h"

namespace Kuvo::Profile {

using namespace AccountForms;

void PlayerProfileForgotPasswordView::Init() {
    object().SetActive(true);
    forgotPasswordError->text.clear();
    forgotPasswordEmail->SetValue("");
}

Task<> PlayerProfileForgotPasswordView::OpenResetPasswordPopup() {
    const std::string email = forgotPasswordEmail->Value();
    const std::string complaint = CheckEmail(email);
    SetErrorText(*forgotPasswordError, complaint);
    if (!complaint.empty()) co_return;

    const auto result = co_await manager.ForgotPassword(email);
    if (!result.success) co_return SetErrorText(*forgotPasswordError, result.messageCode);
    object().SetActive(false);
    // The reset popup has no e-mail field, so the address goes along.
    resetPasswordPopup->Init(email);
}

}  // namespace Kuvo::Profile
