#pragma once

#include "framework/BaseSessionedGameManager.h"

// Flowers, on the menu's level. Level 0: six grey flowers sway in a meadow; a tap colours one in, makes
// it swing and says its name. Once all six are met they leave and six others come; once those are met
// the game ends. Level 1 (and above): every round four flowers pop up and Kuvo asks for one of them.
class FlowersManager final : public BaseSessionedGameManager {
public:
    struct FlowerSet {
        std::string flowerName;          // Of the level-1 picture; written into the wrong answers.
        std::string findFlowerClipName;  // The question that asks for it; empty for none.
        std::string flowerClipName;      // Its spoken name.
        Picture flowerSprite;
        AudioClip findFlowerAudio, flowerAudio;
        Vec2 flowerHeight{};  // Of the level-1 picture inside its holder.
    };

    static constexpr int FLOWERS_IN_CONTAINER = 6;
    static constexpr int PICTURES = 4;
    static constexpr const char* TAPPED_TAG = "ItemTag";
    static constexpr float HIDDEN_Y = -110;  // Where the level-1 holders wait, below the screen.

    // Stands for the current flower before any has been tapped.
    Ref<Animator> dummyAnimator;
    // Each holds one container as its first child. On level 0 a container's children are its flowers: the
    // first child of each swings ("flower_swing_inactive", bool "isActive", trigger "trigger") and holds the
    // picture. A container sinks away with "obj_despawn_down". On level 1 the first one holds the four
    // holders and leaves with "flower_despawn".
    Ref<Object> flowerContainer, flowerContainer2;
    std::vector<Ref<Sprite>> flowerSpriteObjects;  // Level 1.
    std::vector<Ref<Animator>> flowerAnimators;    // Level 1: "flower_clicked".
    std::vector<Ref<Object>> flowerObjects;        // Level 1: put back below the screen between rounds.
    // Level 0: the first six belong to the first container's flowers in order, the others to the second's.
    // Level 1: all are asked for, at least four.
    std::vector<FlowerSet> flowerSets;
    AudioClip popSound;
    std::vector<AudioClip> callToActionClips;
    // The keys of the level's start clip and of its call to action, which a content pack must bring.
    std::string introClipName, callToActionClipName = "calltoact";

    void OnFlowerClick(int flower);
    void OnFlowerClickLvl2(int i);
    static void OnButtonDown(Ref<Animator> buttonAnimator) { buttonAnimator->SetBool("isDown", true); }
    static void OnButtonUp(Ref<Animator> buttonAnimator) { buttonAnimator->SetBool("isDown", false); }

    // Whether a tap would be taken now: the game is ready and nothing is being said.
    bool AcceptsTaps() const;
    bool IsSecondRound() const { return isSecondRound; }
    const Ref<Object>& ShownContainer() const { return flowerContainer; }
    const std::string& AskedFlower() const { return correctFlowerName; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;

    bool IsListening() const { return gm->difficulty == 0; }
    void InitializeLvl2();
    void ResetCurrentItemState();
    void ForgetCurrentFlower();
    void StartSwinging(Object& container);
    void CheckWinCondition(float delayTime);
    void GenerateRandomSets();
    bool ChooseCorrectFlower();
    void SetDevMode();

    Routine MoveToNextRound(float delayTime, int rep);
    Routine PlayAudioClipWithDelay(float delayTime);
    Routine PlayPopSound();
    Routine SetGameWithDelay();
    Routine PlayFlowerSoundWithDelay(float delayTime);
    Routine ObjectDespawn(float delayTime);
    Routine HideFlowers();

    int currentFlower = 0;
    Ref<Object> currentFlowerTransform;
    Ref<Animator> currentFlowerAnimator;
    int clickToClip = 0;
    bool hasChangedOver = false;
    bool isSecondRound = false;

    Picture correctFlowerSprite, previousFlowerSprite;
    std::string correctFlowerName;
    AudioClip correctFlowerAudio;
    std::vector<const FlowerSet*> shuffledFlowerSetList;
    std::vector<Vec2> originalPos;
    int popCounter = 0;
    RoutineHandle pops;
};
