/*
 * Declares the sign-up view, whose public members BuildAccountCreationView fills in before Init
 * may run.
 */
#pragma once

#include "engine/ui/InputField.h"
#include "profiles/ui/ProfileView.h"

namespace Kuvo::Profile {

// Makes an account, and then offers to sign in with it.
class PlayerProfileAccountCreationView final : public ProfileView {
public:
    Ref<InputField> emailSignUpText;
    Ref<InputField> passwordSignUpText;
    Ref<InputField> passwordRepeatSignUpText;
    Ref<Text> signUpErrorMessage;
    // Hidden by Init and shown after a successful SignUp.
    Ref<Object> accountCreationConfirmPopup;
    Ref<Text> accountCreationConfirmPopupError;

    using ProfileView::ProfileView;

    void Init();
    void OnEmailSignUp();
    Task<> OnAccountCreationConfirm();

private:
    // Private because it must be reached through OnEmailSignUp, which puts the terms before it.
    Task<> SignUp();
    void OnDisabled() override;
};

PlayerProfileAccountCreationView& BuildAccountCreationView(Object& screens, PlayerProfileManager& manager);

}  // namespace Kuvo::Profile
