#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/math/numbershand/NumbersHand.h"

// Free play with numbers: each tapped number is spoken and shown on a hand, and the game ends once
// five different numbers have been tapped. The whole game is one round.
class NumbersManager final : public BaseSessionedGameManager {
public:
    // The buttons show the numbers From to To - 1.
    struct Range {
        int From = 1;
        int To = 6;
    };

    static constexpr float mouthAnimClipEndingOffset = 0.2f;
    static constexpr float MOUTH_MOVE_INTERVAL = 0.25f;
    static constexpr int NUMBERS_TO_END = 5;
    static constexpr const char* ITEM_TAG = "ItemTag";

    // Entry n - 1 speaks the number of button n; the last entry is the clip about the hand.
    std::vector<AudioClip> numberAndHandClips;
    std::vector<AudioClip> kuvoClips;  // Spoken in turn when Kuvo is tapped.
    AudioClip myFingersClip;           // Spoken when the hand is tapped.

    // One per number button, entry n - 1 for button n: bools "isDown" and "isActive".
    std::vector<Ref<Animator>> buttons;
    std::vector<Ref<Text>> buttonTexts;
    std::vector<Ref<Sprite>> buttonPictures;  // Pale until their number has been tapped.
    Color defaultMaterial = Colors::WHITE;    // The tint of a tapped number's picture.
    Ref<Object> numberContainer;              // Child n - 1 stands for button n; "Button_Click".

    // Triggers "numberWasChanged", "sameNumberClicked" and "napudClicked".
    Ref<Animator> handAnimator;
    Ref<NumbersHand> hand;
    // A second hand, which always shows staticHandValue; optional.
    Ref<Animator> staticHandAnimator;
    Ref<NumbersHand> staticHand;
    int staticHandValue = 0;
    Ref<Animator> kuvoAnimator;  // Trigger "kuvoClicked".

    Range NumbersRange;

    // Whether Kuvo shows his closed mouth; it flaps while he speaks.
    bool kuvoIdleSpriteEnabled = true;

    void OnNumberButtonDown(int number);
    void OnNumberButtonUp(int number);
    void OnNumberButtonClick(int number);
    void OnHandClick() { OnHandClick(handAnimator); }
    void OnStaticHandClick() { OnHandClick(staticHandAnimator); }
    void OnKuvoClick();

    int TappedNumbersCount() const;

private:
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void UpdateGame() override;

    int ButtonCount() const { return static_cast<int>(buttons.size()); }
    bool IsSpeaking() const;
    void OnHandClick(Ref<Animator> animator);
    void CheckWinCondition(float delayTime);
    Routine PlayAudioClipWithDelay(float delayTime);

    int currentlyPressedBtn = 0;
    int currentBtnNextClipIndex = 0;
    int currentKuvoClipIndex = 0;
    int clickToClip = 0;
    bool isEnding = false;  // Five numbers have been tapped, and the game's end is on its way.
    float timeTilNextMouthMove = MOUTH_MOVE_INTERVAL;
};
