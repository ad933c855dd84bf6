#pragma once

#include "profiles/account/PlayerProfileForgotPasswordView.h"
#include "profiles/ui/ProfileView.h"

namespace Kuvo::Profile {

// Signs a grown-up in. What follows a success is the manager's business.
class PlayerProfileLoginView final : public ProfileView {
public:
    Ref<InputField> emailLoginText;
    Ref<InputField> passwordLoginText;
    Ref<Text> loginErrorMessage;
    Ref<PlayerProfileForgotPasswordView> forgotPasswordPopup;
    Ref<PlayerProfileResetPasswordView> resetPasswordPopup;

    using ProfileView::ProfileView;

    void Init(const std::string& email, const std::string& password);
    Task<> Login();
};

PlayerProfileLoginView& BuildLoginView(Object& screens, PlayerProfileManager& manager);

}  // namespace Kuvo::Profile
