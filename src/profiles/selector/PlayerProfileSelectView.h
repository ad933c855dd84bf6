#pragma once

#include "profiles/selector/PlayerProfileSelectButton.h"
#include "profiles/ui/ProfileView.h"

namespace Kuvo::Profile {

// Asks who is playing: a row of the children, and the ways to play as nobody or as everybody.
class PlayerProfileSelectView final : public ProfileView {
public:
    // Takes the holder, and the number of the card in the row.
    std::function<PlayerProfileSelectButton&(Object&, int)> profileButtonTemplate;
    Ref<MovementCheckManager> movementChecker;
    Ref<Object> profileButtonsHolder;
    Ref<Text> loggedInAsText;
    Ref<Object> loggedInAsBtn;
    Ref<Object> directToLoginBtn;
    Ref<Object> skipPopupBtn;
    Ref<Object> profileNotSelectedPopup;
    Ref<Object> skipPopup;
    Ref<Object> playTogetherInfoPopup;
    Ref<Object> introPopup;
    Ref<Object> tutorialPopup;
    Ref<Object> noInternetPopup;

    using ProfileView::ProfileView;

    // Rebuilds the view from the manager's context.
    void Init();

    void OnBack();
    void OnProfileClick(ProfilePtr profile);
    void OnEditClick(ProfilePtr profile) { manager.OpenEditView(profile); }
    void OnStatsClick(ProfilePtr profile);
    void SelectPlayTogether();
    void ToggleTutorialPopup(bool showPopup);

private:
    void AddButton(const ProfilePtr& profile);
    void ScrollToActiveProfile();
};

PlayerProfileSelectView& BuildProfileSelectView(Object& screens, PlayerProfileManager& manager);

}  // namespace Kuvo::Profile
