/*
 * Builds the share panel, the menu button that opens it and a thank-you notice, and wires them to
 * one AppSharingManager. Presses call the manager, and its events come back to change the scene:
 * onLinkCopied changes the copy button's caption, onShared hides the menu button and shows the
 * notice. The manager is added first because the panel, the button and the listeners refer to it.
 */
#include "framework/kit/Notice.h"
#include "localization/I18n.h"
#include "shell/MainGameManager.h"
#include "shell/sharing/AppSharingManager.h"
#include "shell/sharing/ReferralButton.h"

namespace {

constexpr int PANEL_ORDER = 60;

void AddPanel(Object& popups, AppSharingManager& sharing) {
    const Kit::Dialog dialog(popups, "SharePanel", I18n::GetText("SettingsShareTitle"), {228, 160});
    dialog.close.onClick.Add(&sharing, [&sharing] { sharing.ToggleSharePanel(false); });
    Object& gift =
        Kit::Image(dialog.panel, Picture("menu/secret"), {.at = {0, 23}, .size = Vec2{54}}).object();
    // The zeros at the end of the track hold the gift still for a moment before the loop starts
    // again.
    gift.Add<Animator>()
        .AddState("wiggle", 1.6f)
        .Animate(Prop::Rotation(gift), {0, 6, -6, 4, 0, 0, 0})
        .Loop();
    Kit::Label(dialog.panel, I18n::GetText("ReferralMainText"), {.at = {0, -23}, .size = {200, 34}},
               {.size = 9.5f, .bold = false});

    Button& copy = Kit::TextButton(dialog.panel, "ShareCopyLink", I18n::GetText("ReferralCopyLink"),
                                   {.at = {-51, -57}, .size = {94, 21}}, Palette::WHITE);
    copy.onClick.Add(&sharing, &AppSharingManager::CopyToClipboard);
    sharing.onLinkCopied.Add(
        [&label = *copy.object().FindBelow<Text>()] { label.text = I18n::GetText("ReferralCopied"); });
    // Leads to the gate and not straight to Share, which is private.
    Kit::TextButton(dialog.panel, "ShareConfirm", I18n::GetText("SettingsShare"),
                    {.at = {51, -57}, .size = {94, 21}})
        .onClick.Add(&sharing, &AppSharingManager::ShowLockScreen);
    sharing.sharePanel = dialog.root;
}

void AddReferralButton(Object& buttons, AppSharingManager& sharing) {
    Button& button =
        Kit::RoundButton(buttons, "Referral", Picture("menu/secret"), Kit::Corner(Anchor::BOTTOM_LEFT));
    button.onClick.Add(&sharing, [&sharing] { sharing.ToggleSharePanel(true); });
    Object& disc = button.object();
    auto& referral = disc.Add<ReferralButton>();
    sharing.onShared.Add(&referral, [&referral] { referral.ToggleButton(false); });

    auto& animator = disc.Add<Animator>();
    // Each state waits for the opposite of what it shows: "hidden" and "out" go to "in" when
    // IsVisible is true, "in" goes to "out" when it is false. The pointer flag follows the state
    // and not the alpha, so a disc that is fading out no longer takes presses.
    const auto addState = [&](const char* name, float seconds, bool isVisible) {
        animator.AddState(name, seconds)
            .To(Prop::Alpha(disc), isVisible ? 1 : 0)
            .Each([&disc, isVisible](float) { disc.takesPointer = isVisible; })
            .OnBool("IsVisible", !isVisible, isVisible ? "out" : "in");
    };
    addState("hidden", 0, false);
    addState("in", 0.3f, true);
    addState("out", 0.2f, false);
}

}  // namespace

AppSharingManager& AddAppSharing(Object& root, MainGameManager& gm) {
    Object& popups = root.AddChild("sharing", {.stretch = {1, 1}, .order = PANEL_ORDER});
    auto& sharing = popups.Add<AppSharingManager>(gm);
    AddPanel(popups, sharing);
    AddReferralButton(*gm.leftButtons, sharing);
    // A desktop shares through the clipboard, which nobody would notice untold.
    sharing.onShared.Add(
        [&thanks = Kit::AddNotice(popups, "Shared", Picture("emoji/party-popper"), "ReferralThanks").root] {
            // The notice was built when the listener was added; a share merely shows it.
            thanks.SetActive(true);
        });
    return sharing;
}
