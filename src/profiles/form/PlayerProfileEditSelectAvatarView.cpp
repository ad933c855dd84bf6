/*
 * Fills the picker with one button an avatar and reports a tap by name.
 */
#include "profiles/form/PlayerProfileEditSelectAvatarView.h"

#include "framework/ui/MovementCheckManager.h"

namespace Kuvo::Profile {

void PlayerProfileEditSelectAvatarView::OnCreated() {
    for (const Picture& avatar : manager.context.avatars) {
        // The picture is captured by value, so the handler does not lean on the loop's reference.
        avatarButtonTemplate(*avatarButtonsHolder, avatar).onClick.Add(this, [this, avatar] {
            OnAvatarSelect(avatar);
        });
    }
}

void PlayerProfileEditSelectAvatarView::OnAvatarSelect(const Picture& avatar) {
    // Ignores a tap that belongs to a scroll.
    if (movementCheck->IsMoving()) return;
    if (callback) callback(avatar.Name());
    manager.OpenPreviousView();
}

}  // namespace Kuvo::Profile
