/*
 * Checks the code and the new password, then sends them with the address that Init was given. Init
 * must therefore come before each use for another account, and it also empties what the last use
 * left in the fields.
 */
#include "profiles/account/PlayerProfileResetPasswordView.h"

#include "profiles/account/AccountForms.h"

namespace Kuvo::Profile {

using namespace AccountForms;

void PlayerProfileResetPasswordView::Init(std::string accountEmail) {
    object().SetActive(true);
    email = std::move(accountEmail);
    for (const auto& field : {resetPasswordNew, resetPasswordNewRepeat, resetPasswordCode})
        field->SetValue("");
    resetPasswordError->text.clear();
}

Task<> PlayerProfileResetPasswordView::ResetPassword() {
    const std::string password = resetPasswordNew->Value();
    const std::string code = resetPasswordCode->Value();
    // The code is checked first, so with an empty code the passwords are not examined yet.
    const std::string complaint = code.empty() ? "ProfileErrorEmptyFields"
                                               : CheckNewPassword(password, resetPasswordNewRepeat->Value());
    SetErrorText(*resetPasswordError, complaint);
    if (!complaint.empty()) co_return;

    const auto result = co_await manager.ResetPassword(email, password, code);
    // After a failure the fields keep their text for another try.
    result.success ? object().SetActive(false) : SetErrorText(*resetPasswordError, result.messageCode);
}

}  // namespace Kuvo::Profile
