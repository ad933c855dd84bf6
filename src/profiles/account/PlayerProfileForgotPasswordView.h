#pragma once

#include "profiles/account/PlayerProfileResetPasswordView.h"

namespace Kuvo::Profile {

// The popup that has a reset code sent to an account's e-mail.
class PlayerProfileForgotPasswordView final : public Component {
public:
    Ref<PlayerProfileResetPasswordView> resetPasswordPopup;
    Ref<InputField> forgotPasswordEmail;
    Ref<Text> forgotPasswordError;

    explicit PlayerProfileForgotPasswordView(PlayerProfileManager& manager) : manager(manager) {}

    void Init();
    Task<> OpenResetPasswordPopup();

private:
    PlayerProfileManager& manager;
};

}  // namespace Kuvo::Profile
