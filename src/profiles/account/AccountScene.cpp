/*
 * Builds the sign-in view, the sign-up view and the terms popup out of ProfileKit parts and wires
 * them to their components. A builder adds the component first, then stores the fields, labels and
 * buttons it creates in the component's public members and hooks clicks and Enter to its methods.
 * Those methods work directly on the members, so a new one must be filled here before a handler
 * can run. The sign-in view also gets the two password popups, and the browser buttons reach the
 * manager's redirect by way of the terms popup.
 */
#include "localization/I18n.h"
#include "profiles/account/AccountForms.h"
#include "profiles/account/PlayerProfileAccountCreationView.h"
#include "profiles/account/PlayerProfileLoginView.h"
#include "profiles/account/PlayerProfileSignupTermsPopup.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile {
namespace {

using namespace ProfileKit;
using CreationView = PlayerProfileAccountCreationView;
using ForgotView = PlayerProfileForgotPasswordView;
using ResetView = PlayerProfileResetPasswordView;
using TermsPopup = PlayerProfileSignupTermsPopup;

// Positions are the middles of elements: the form reaches from -122 to 30 and the browser column
// from 52 to 124, which puts the divider at 41 halfway between them. A change to one of these
// values has to keep that gap.
constexpr float FORM_X = -46;
constexpr float FORM_WIDTH = 152;
constexpr float WEB_X = 88;
constexpr float WEB_WIDTH = 72;
// The rows are 26 apart. Signing in uses the first two and has its error label at -3, where
// signing up needs the third row, so each form places what follows by itself.
constexpr float ROW_Y[] = {44, 18, -8};
constexpr float POPUP_FIELD_WIDTH = 176;

// The sheet that signing in and signing up share: a form on the left, the ways through the browser on the
// right.
Object& AddAccountSheet(ProfileView& view, const std::string& name, const char* titleKey,
                        PlayerProfileManager& manager) {
    Object& sheet = AddSheet(view);
    AddTitle(sheet, titleKey);
    // The name prefix keeps the objects of the two sheets apart, as in LoginBack and SignUpBack.
    // This button hangs on the view itself, not on the sheet.
    AddBack(view.object(), name + "Back").onClick.Add(&manager, &PlayerProfileManager::OpenPreviousView);

    Kit::Box(sheet, "divider", {.at = {41, -11}, .size = {0.7f, 132}}, Palette::CREAM.Darker(0.12f));
    Kit::Label(sheet, I18n::GetText("AccountInBrowser"), {.at = {WEB_X, 41}, .size = {WEB_WIDTH + 6, 28}},
               NOTE);
    // The three buttons land at 10, -19 and -48.
    float y = 10;
    for (const char* provider : {"Facebook", "Google", "Apple"}) {
        // The provider's name is the untranslated label and a part of the object's name. It is not
        // passed on: each button makes the same call to the manager.
        Kit::TextButton(sheet, name + provider, provider,
                        {.at = {WEB_X, y}, .size = {WEB_WIDTH, CONTROL_HEIGHT}}, Palette::WHITE)
            .onClick.Add(&manager, [&manager] {
                // The redirect goes along as a callback, so that it can wait for the consent. Both
                // lambdas hold the manager by reference, so it must outlive the sheet.
                manager.ShowSignupTermsPopup([&manager] { manager.RedirectToWeb(); });
            });
        y -= 29;
    }
    return sheet;
}

// A quiet button that is only its text.
Button& AddLink(Object& parent, std::string name, const char* key, Vec2 at, float width) {
    Object& link = parent.AddChild(std::move(name), {.at = at, .size = {width, SMALL_BUTTON}});
    Kit::Label(link, I18n::GetText(key), FILL, {.size = 7.5f, .color = Palette::NUMBERS.Darker(0.2f)});
    // The button goes on the object that carries the size, and is returned so that the caller can
    // hook up its own handler.
    auto& button = link.Add<Button>();
    button.pressSound = Sound("ui/tick");
    return button;
}

// No account is tied to the popup here. Its Init receives the address and has to run before
// ResetPassword uses it.
ResetView& BuildResetPopup(Object& parent, PlayerProfileManager& manager) {
    const Kit::Dialog dialog = Popup(parent, "Reset", I18n::GetText("AccountNewPassword"), {208, 168});
    auto& popup = dialog.root.Add<ResetView>(manager);
    popup.resetPasswordCode =
        AddField(dialog.panel, "ResetCode", "AccountResetCode", {0, 38}, POPUP_FIELD_WIDTH);
    popup.resetPasswordNew =
        AddPasswordField(dialog.panel, "ResetPassword", "AccountNewPassword", {0, 12}, POPUP_FIELD_WIDTH);
    popup.resetPasswordNewRepeat =
        AddPasswordField(dialog.panel, "ResetRepeat", "AccountRepeatPassword", {0, -14}, POPUP_FIELD_WIDTH);
    // Enter in the last field does the same as the button. That button does not wait for filled
    // fields as those on the sheets do, so ResetPassword itself answers for an empty code.
    popup.resetPasswordNewRepeat->onSubmit.Add(&popup, &ResetView::ResetPassword);
    popup.resetPasswordError = AddErrorLabel(dialog.panel, {0, -36}, 190);
    AddButton(dialog.panel, "ResetConfirm", "ProfileSave", {0, -59}, 100)
        .onClick.Add(&popup, &ResetView::ResetPassword);
    return popup;
}

// Leaves resetPasswordPopup unset. BuildLoginView fills it in, and OpenResetPasswordPopup needs it
// after a success.
ForgotView& BuildForgotPopup(Object& parent, PlayerProfileManager& manager) {
    const Kit::Dialog dialog = Popup(parent, "Forgot", I18n::GetText("AccountForgotPassword"), {208, 138});
    auto& popup = dialog.root.Add<ForgotView>(manager);
    Kit::Label(dialog.panel, I18n::GetText("AccountForgotText"),
               {.at = {0, 27}, .size = {POPUP_FIELD_WIDTH, 22}}, NOTE);
    popup.forgotPasswordEmail =
        AddField(dialog.panel, "ForgotEmail", "AccountEmail", {0, 2}, POPUP_FIELD_WIDTH);
    popup.forgotPasswordEmail->onSubmit.Add(&popup, &ForgotView::OpenResetPasswordPopup);
    popup.forgotPasswordError = AddErrorLabel(dialog.panel, {0, -20}, 190);
    AddButton(dialog.panel, "ForgotConfirm", "ProfileContinue", {0, -44}, 100)
        .onClick.Add(&popup, &ForgotView::OpenResetPasswordPopup);
    return popup;
}

// The popup's root goes into the view, which hides it in Init and shows it once the account is
// made. It has an error label of its own, because the sign-in that follows can fail although the
// sign-up succeeded.
void AddCreatedPopup(CreationView& view) {
    const Kit::Dialog dialog = Popup(view.object(), "AccountCreated", "", {216, 150});
    Kit::Image(dialog.panel, Picture("emoji/love-letter"), {.at = {0, 46}, .size = Vec2{40}});
    Kit::Label(dialog.panel, I18n::GetText("AccountCreatedText"), {.at = {0, 3}, .size = {188, 42}},
               {.bold = false});
    view.accountCreationConfirmPopupError = AddErrorLabel(dialog.panel, {0, -28}, 196);
    AddButton(dialog.panel, "AccountCreatedConfirm", "AccountSignIn", {0, -51}, 100)
        .onClick.Add(&view, &CreationView::OnAccountCreationConfirm);
    view.accountCreationConfirmPopup = dialog.root;
}

// Each switch joins termsToggles, and OnTermsToggle wants every entry ticked, so one more consent
// takes only one more call of this function. The label, 178 wide around 20, begins at -69, to the
// right of the switch at -92.
void AddConsent(TermsPopup& popup, Object& panel, const char* name, const char* key, float y) {
    Toggle& toggle = Kit::Switch(panel, name, {.at = {-92, y}});
    toggle.onValueChanged.Add(&popup, &TermsPopup::OnTermsToggle);
    popup.termsToggles.emplace_back(toggle);
    Kit::Label(panel, I18n::GetText(key), {.at = {20, y}, .size = {178, 26}},
               {.size = 8, .align = Align::Left, .bold = false});
}

}  // namespace

PlayerProfileLoginView& BuildLoginView(Object& screens, PlayerProfileManager& manager) {
    auto& view = AddView<PlayerProfileLoginView>(screens, "LoginView", manager);
    Object& sheet = AddAccountSheet(view, "Login", "AccountSignIn", manager);
    view.emailLoginText = AddField(sheet, "LoginEmail", "AccountEmail", {FORM_X, ROW_Y[0]}, FORM_WIDTH);
    view.passwordLoginText =
        AddPasswordField(sheet, "LoginPassword", "AccountPassword", {FORM_X, ROW_Y[1]}, FORM_WIDTH);
    view.loginErrorMessage = AddErrorLabel(sheet, {FORM_X, -3}, FORM_WIDTH + 10);
    Button& login = AddButton(sheet, "LoginConfirm", "AccountSignIn", {FORM_X, -24}, FORM_WIDTH);
    login.onClick.Add(&view, &PlayerProfileLoginView::Login);
    // Comes after both members are set, because the list copies the references as they are at this
    // moment.
    AccountForms::RequireFields(login, {view.emailLoginText, view.passwordLoginText});

    // The forgotten-password popup hands over to the reset popup, so both must exist before they
    // are linked, and before the text link below takes a plain pointer to the first.
    view.resetPasswordPopup = BuildResetPopup(view.object(), manager);
    view.forgotPasswordPopup = BuildForgotPopup(view.object(), manager);
    view.forgotPasswordPopup->resetPasswordPopup = view.resetPasswordPopup;
    AddLink(sheet, "ForgotPassword", "AccountForgotPassword", {FORM_X, -47}, FORM_WIDTH)
        .onClick.Add(view.forgotPasswordPopup.Get(), &ForgotView::Init);
    AddButton(sheet, "CreateAccount", "AccountCreate", {FORM_X, -68}, FORM_WIDTH, Palette::SUN)
        .onClick.Add(&manager, &PlayerProfileManager::OpenAccountCreationView);
    return view;
}

PlayerProfileAccountCreationView& BuildAccountCreationView(Object& screens, PlayerProfileManager& manager) {
    auto& view = AddView<CreationView>(screens, "SignUpView", manager);
    Object& sheet = AddAccountSheet(view, "SignUp", "AccountCreate", manager);
    view.emailSignUpText = AddField(sheet, "SignUpEmail", "AccountEmail", {FORM_X, ROW_Y[0]}, FORM_WIDTH);
    view.passwordSignUpText =
        AddPasswordField(sheet, "SignUpPassword", "AccountPassword", {FORM_X, ROW_Y[1]}, FORM_WIDTH);
    view.passwordRepeatSignUpText =
        AddPasswordField(sheet, "SignUpRepeat", "AccountRepeatPassword", {FORM_X, ROW_Y[2]}, FORM_WIDTH);
    view.signUpErrorMessage = AddErrorLabel(sheet, {FORM_X, -33}, FORM_WIDTH + 10);
    Button& signUp = AddButton(sheet, "SignUpConfirm", "AccountCreate", {FORM_X, -60}, FORM_WIDTH);
    signUp.onClick.Add(&view, &CreationView::OnEmailSignUp);
    AccountForms::RequireFields(
        signUp, {view.emailSignUpText, view.passwordSignUpText, view.passwordRepeatSignUpText});
    // Fills the two popup members that Init and SignUp rely on, so it has to run before the view
    // is used.
    AddCreatedPopup(view);
    return view;
}

PlayerProfileSignupTermsPopup& BuildSignupTermsPopup(Object& screens) {
    const Kit::Dialog dialog = Popup(screens, "Terms", I18n::GetText("SettingsAgreements"), {244, 160});
    auto& popup = dialog.root.Add<TermsPopup>();
    AddConsent(popup, dialog.panel, "TermsAdult", "AccountTermsAdult", 33);
    AddConsent(popup, dialog.panel, "TermsAgree", "AccountTermsAgree", 4);
    AddLink(dialog.panel, "TermsOfUse", "SettingsTerms", {-54, -25}, 100)
        .onClick.Add(TermsPopup::OpenLinkUserTerms);
    AddLink(dialog.panel, "TermsPrivacy", "SettingsPrivacy", {54, -25}, 100)
        .onClick.Add(TermsPopup::OpenLinkPrivacyTerms);
    AddButton(dialog.panel, "TermsReject", "ProfileCancel", {-54, -55}, 98, Palette::WHITE)
        .onClick.Add(&popup, &TermsPopup::Close);
    popup.acceptTermsButton = AddButton(dialog.panel, "TermsAccept", "ProfileContinue", {54, -55}, 98);
    popup.acceptTermsButton->onClick.Add(&popup, &TermsPopup::OnAcceptTerms);
    // Gives the accept button its first state from the untouched switches. It has to come last: it
    // uses acceptTermsButton, and an empty termsToggles would count as fully ticked.
    popup.OnTermsToggle();
    return popup;
}

}  // namespace Kuvo::Profile
