/*
 * Shows the stored children as a row of cards and sends the user's choice to the manager. Init can
 * run again and again: it hides the popups, sets the footer's buttons from the context, and
 * rebuilds the row with the adding card in front. Taps on a card come back as events carrying its
 * profile, where null stands for a new child.
 */
#include "profiles/selector/PlayerProfileSelectView.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/ui/MovementCheckManager.h"

namespace Kuvo::Profile {

using FirebaseEventLogger::LogProfileInteraction;

void PlayerProfileSelectView::Init() {
    PlayerProfileContext& context = manager.context;
    for (const auto& popup :
         {profileNotSelectedPopup, skipPopup, playTogetherInfoPopup, tutorialPopup, noInternetPopup}) {
        popup->SetActive(false);
    }

    const bool isSignedIn = context.isLoggedIn && !context.isAnonymousUser;
    loggedInAsText->text = context.userName;
    loggedInAsBtn->SetActive(isSignedIn);
    directToLoginBtn->SetActive(!isSignedIn && manager.HasAccounts());

    const bool hasProfiles = !context.localProfiles.profiles.empty();
    skipPopupBtn->SetActive(!hasProfiles);
    introPopup->SetActive(false);
    // The flag lives in the context, so the intro opens once however often the view is rebuilt.
    // While there are children the exchange is skipped and the flag stays untouched.
    if (!hasProfiles && !std::exchange(context.isIntroShown, true)) TogglePopup(true, *introPopup);

    // The old cards go first, since AddButton numbers a card by the children already in the
    // holder.
    profileButtonsHolder->DestroyChildren();
    AddButton(nullptr);
    for (const ProfilePtr& profile : context.localProfiles.profiles) AddButton(profile);
    ScrollToActiveProfile();
}

void PlayerProfileSelectView::ScrollToActiveProfile() {
    const auto& profiles = manager.context.localProfiles.profiles;
    const auto active =
        std::ranges::find_if(profiles, std::bind_front(IsSameChild, manager.context.activeProfile));
    // Cards are one ahead of the profiles because card 0 adds a child: the profile at index 2 is
    // card 3. Without a match the row shows its start.
    const int card = active == profiles.end() ? 0 : 1 + static_cast<int>(active - profiles.begin());
    // The cards were only just added, so they need their places before a position is read.
    profileButtonsHolder->Get<Layout>().Arrange();
    // Positions count from the holder's middle; half its width turns them into a distance from its
    // start. In a holder 600 wide, x = 50 is 350 from the start.
    const float fromStart =
        profileButtonsHolder->Child(card).position.x + profileButtonsHolder->RectSize().x / 2;
    auto& row = *profileButtonsHolder->FindAbove<ScrollView>();
    // Half the visible width is taken off to centre the card: 350 in a row 400 wide gives offset
    // 150. The clamp stops at the row's ends.
    row.SetOffset(std::clamp(fromStart - row.object().RectSize().x / 2, 0.0f, row.MaxOffset()));
}

void PlayerProfileSelectView::AddButton(const ProfilePtr& profile) {
    auto& button = profileButtonTemplate(*profileButtonsHolder, profileButtonsHolder->ChildCount());
    button.Init(*movementChecker, profile, profile ? manager.context.GetAvatar(*profile) : Picture());
    button.UpdateSelectedButton(manager.context.activeProfile);
    button.OnProfileClick.Add(this, &PlayerProfileSelectView::OnProfileClick);
    button.OnEditClick.Add(this, &PlayerProfileSelectView::OnEditClick);
    button.OnStatsClick.Add(this, &PlayerProfileSelectView::OnStatsClick);
}

void PlayerProfileSelectView::OnBack() {
    // Without an active profile the view stays open and explains instead of returning to the menu.
    manager.HasActiveProfile() ? manager.ReturnToMenu() : profileNotSelectedPopup->SetActive(true);
}

void PlayerProfileSelectView::OnProfileClick(ProfilePtr profile) {
    if (!profile) {
        LogProfileInteraction("AddNewPlayer");
        return manager.OpenEditView(nullptr);
    }
    // Moves the ring on all cards before the manager is told of the choice.
    for (auto* button : profileButtonsHolder->AllBelow<PlayerProfileSelectButton>())
        button->UpdateSelectedButton(profile);
    manager.SelectProfile(profile);
}

void PlayerProfileSelectView::OnStatsClick(ProfilePtr profile) {
    manager.OpenStatsView(profile);
    LogProfileInteraction("OpenStats");
}

void PlayerProfileSelectView::SelectPlayTogether() {
    TogglePopup(false, *playTogetherInfoPopup);
    manager.SelectPlayTogether();
}

void PlayerProfileSelectView::ToggleTutorialPopup(bool showPopup) {
    tutorialPopup->SetActive(showPopup);
    if (showPopup) LogProfileInteraction("OpenTutorial");
}

}  // namespace Kuvo::Profile
