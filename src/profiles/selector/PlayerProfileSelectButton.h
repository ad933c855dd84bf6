#pragma once

#include "engine/Game.h"
#include "framework/records/PlayerProfile.h"

class MovementCheckManager;

namespace Kuvo::Profile {

// One card of the selector's row: a child, or with no profile the card that adds one.
class PlayerProfileSelectButton final : public Component {
public:
    Event<ProfilePtr> OnProfileClick;
    Event<ProfilePtr> OnEditClick;
    Event<ProfilePtr> OnStatsClick;

    Ref<Sprite> image;
    Ref<Object> greenCircleImage;
    Ref<Object> editButton;
    Ref<Object> statsButton;
    Ref<Text> nameText;

    void Init(MovementCheckManager& checker, ProfilePtr profile, Picture avatar);
    // Rings this card if it is that child's.
    void UpdateSelectedButton(ProfilePtr profile);

    void OnClick();
    void OpenProfile() { OnEditClick.Raise(playerProfile); }
    void OpenStats() { OnStatsClick.Raise(playerProfile); }

private:
    Ref<MovementCheckManager> movementChecker;
    ProfilePtr playerProfile;
};

}  // namespace Kuvo::Profile
