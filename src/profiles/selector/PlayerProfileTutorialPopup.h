#pragma once

#include "engine/Game.h"

namespace Kuvo::Profile {

class PlayerProfileManager;

// Explains the profiles to a grown-up in a few pages. A tap on the first page's picture plays a video.
class PlayerProfileTutorialPopup final : public Component {
public:
    // Answers the hidden popup, which closes itself.
    static Object& Build(Object& parent, PlayerProfileManager& manager);

    void ScrollTutorialLeft() { TurnTo(currentTutorialImage - 1); }
    void ScrollTutorialRight() { TurnTo(currentTutorialImage + 1); }

private:
    struct Page {
        Picture thumbnail;
        std::string caption;
    };

    void TurnTo(int page);
    void UpdateTutorial();
    void PlayVideo();

    Ref<PlayerProfileManager> manager;
    std::vector<Page> pages;
    Ref<Button> tutorialThumbnailButton;
    Ref<Sprite> thumbnail;
    Ref<Object> playBadge;
    Ref<Text> caption;
    Ref<Object> dotsHolder;
    int currentTutorialImage = 0;
};

}  // namespace Kuvo::Profile
