#pragma once

#include "engine/Game.h"

class ColorSelectorGameManager;

// A thing in a colour's box: it hands its taps to the game and knows its spoken name.
class ItemClickDelegator final : public Component {
public:
    std::string objectClipName;  // The key of its name in a content pack.
    AudioClip objectClip;
    Ref<Animator> animator;  // On its child 0: "isDown", "isActive", "clickAnim" and "trigger".
    Ref<ColorSelectorGameManager> selectorGameManager;
    Ref<Sprite> currentItemSprite;

    void OnPointerDown();
    void OnPointerUp();

    // Brings the picture in front of its neighbours while it is the thing being looked at.
    void ChooseTheItem() { currentItemSprite->object().order = 2; }
    void UnChooseTheItem() { currentItemSprite->object().order = 0; }

private:
    void OnCreated() override;
};
