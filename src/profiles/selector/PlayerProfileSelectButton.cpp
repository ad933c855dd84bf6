/*
 * Fills a card from a profile and passes taps on with it.
 */
#include "profiles/selector/PlayerProfileSelectButton.h"

#include "framework/ui/MovementCheckManager.h"
#include "localization/I18n.h"

namespace Kuvo::Profile {

void PlayerProfileSelectButton::Init(MovementCheckManager& checker, ProfilePtr profile, Picture avatar) {
    movementChecker = checker;
    playerProfile = profile;
    editButton->SetActive(profile != nullptr);
    statsButton->SetActive(profile != nullptr);
    nameText->text = profile ? profile->playerName : I18n::GetText("ProfileSelectViewNewMenuProfile");
    // The card that adds a child keeps the picture it was built with.
    if (profile) image->picture = std::move(avatar);
}

void PlayerProfileSelectButton::UpdateSelectedButton(ProfilePtr profile) {
    // Null leaves the ring as it is.
    if (profile) greenCircleImage->SetActive(IsSameChild(profile, playerProfile));
}

void PlayerProfileSelectButton::OnClick() {
    // Raises null for the adding card, which the listener takes as a request for a new child.
    if (!movementChecker->IsMoving()) OnProfileClick.Raise(playerProfile);
}

}  // namespace Kuvo::Profile
