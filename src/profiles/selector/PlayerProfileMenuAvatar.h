/*
 * Derives the button's picture from the shared context whenever UpdateAvatar is called; it does
 * not notice changes by itself.
 */
#pragma once

#include "engine/Game.h"
#include "profiles/PlayerProfileContext.h"

namespace Kuvo::Profile {

// The menu's button that shows who is playing.
class PlayerProfileMenuAvatar final : public Component {
public:
    Picture playTogetherSprite;
    Picture defaultSprite;
    Ref<Button> button;
    Ref<Sprite> avatar;

    explicit PlayerProfileMenuAvatar(const PlayerProfileContext& context) : context(context) {}

    void UpdateAvatar() {
        // Playing together comes first, even if a profile is active.
        avatar->picture = context.isPlayTogether  ? playTogetherSprite
                          : context.activeProfile ? context.GetAvatar(*context.activeProfile)
                                                  : defaultSprite;
    }

private:
    // Kept by reference, so the context must outlive this component.
    const PlayerProfileContext& context;
};

}  // namespace Kuvo::Profile
