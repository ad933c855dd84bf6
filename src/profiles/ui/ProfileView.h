#pragma once

#include "profiles/PlayerProfileManager.h"

namespace Kuvo::Profile {

// Base of the manager's full-screen views, which cost nothing while they are hidden.
class ProfileView : public Component {
public:
    Ref<Object> sheet;  // What pops in; the rest of the view only fades.

    explicit ProfileView(PlayerProfileManager& manager) : manager(manager) {}

    void Show();
    void Hide();

    // Shows or hides a popup, with the click sound.
    static void TogglePopup(bool show, Object& popup);

protected:
    PlayerProfileManager& manager;

private:
    Routine FadeOut();
};

}  // namespace Kuvo::Profile
