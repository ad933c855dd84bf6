#pragma once

#include "engine/ui/InputField.h"
#include "profiles/PlayerProfileManager.h"

namespace Kuvo::Profile {

// The popup that trades a reset code for a new password.
class PlayerProfileResetPasswordView final : public Component {
public:
    Ref<InputField> resetPasswordNew;
    Ref<InputField> resetPasswordNewRepeat;
    Ref<InputField> resetPasswordCode;
    Ref<Text> resetPasswordError;

    explicit PlayerProfileResetPasswordView(PlayerProfileManager& manager) : manager(manager) {}

    void Init(std::string accountEmail);
    Task<> ResetPassword();

private:
    PlayerProfileManager& manager;
    std::string email;
};

}  // namespace Kuvo::Profile
