#pragma once

#include "engine/Game.h"
#include "games/language/rebus/RebusManager.h"

// One slot of a rebus: a picture of something whose name begins with the slot's letter, and under it the
// letter typed, on a background that is yellow while the slot is the input cursor.
class RebusElementInteraction final : public Component {
public:
    using RebusInteraction = std::function<void(RebusElementInteraction& rebus)>;

    Ref<Sprite> imageComponent;
    Ref<Text> textComponent;  // Its parent carries the slot's background.
    Color yellowColor{1, 0.74f, 0, 1};
    bool isSelected = false;
    std::string targetLetter;
    RebusManager::PicturesLetterCouple objectCouple;
    Vec2 imageInitialSize{};

    // Raised with the slot that becomes selected; every slot of the run hears it.
    static Event<RebusElementInteraction&>& OnElementClick();

    void Init(const RebusManager::PicturesLetterCouple& couple);
    void ProperlyScalePicture();
    void SelectElement();
    void DeselectElement(RebusElementInteraction& element);
    bool IsLetterPasted() const { return !textComponent->text.empty(); }
    bool IsLetterCorrect() const { return textComponent->text == targetLetter; }
    void SetLetter(const std::string& letter) { textComponent->text = letter; }
    void SetLetterBgColor(Color color);
    void ChangePicture();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    int pictureIndex = 0;
};
