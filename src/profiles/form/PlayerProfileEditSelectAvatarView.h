#pragma once

#include "profiles/ui/ProfileView.h"

class MovementCheckManager;

namespace Kuvo::Profile {

// Offers the edition's avatars, and goes back to the form with the chosen one's name.
class PlayerProfileEditSelectAvatarView final : public ProfileView {
public:
    std::function<Button&(Object& holder, const Picture& avatar)> avatarButtonTemplate;
    Ref<Object> avatarButtonsHolder;
    Ref<MovementCheckManager> movementCheck;
    std::function<void(const std::string&)> callback;

    using ProfileView::ProfileView;

private:
    void OnCreated() override;
    void OnAvatarSelect(const Picture& avatar);
};

PlayerProfileEditSelectAvatarView& BuildAvatarSelectView(Object& screens, PlayerProfileManager& manager);

}  // namespace Kuvo::Profile
