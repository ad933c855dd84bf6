#pragma once

#include "games/logic/common/ExplorerParts.h"

class ColorSelectorGameManager;

// One colour's round button: a tap opens its box of things and says the colour.
class CategoryCircleClick final : public Component {
public:
    static constexpr float CHOSEN_ICON_SCALE = 1.4f;

    int categoryNumber = 0;  // Of its box in the game's itemContainers.
    std::string categoryChoosingClipName;
    AudioClip categoryChoosingClip;  // The colour's name.
    std::string doYouSeeClipName;
    AudioClip doYouSeeClip;  // Whether the child sees anything else of the colour.
    ExplorerParts::Look defaultSpriteRendrMaterial;
    Ref<ColorSelectorGameManager> GameManager;
    Ref<Animator> categotyCircleAnimator;  // Its own, with "isDown".
    bool thisCategoryIsChoosed = false;

    void OnPointerDown();
    void OnPointerUp();

    void ChooseTheCategory();
    void UnChooseTheCategory();
    // Child 1 comes to the front with its icon, which is its first child, grown.
    void SetChooseStatusToCategory(bool isChosen);

private:
    void OnFirstFrame() override;
};
