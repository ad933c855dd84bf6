#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "framework/drag/DragAndDrop.h"

// Leaf outlines: each round three leaves of different trees drop in beside the outline of one of them,
// and the child drags the leaf that fits onto it. The outline glows and the tree is named. An outline is
// never that of either of the two rounds before.
class LeafManager final : public BaseSessionedGameManager {
public:
    static constexpr int LEAF_COUNT = 3;

    struct LeafSet {
        std::string leafName;  // In the current language: shown, and written into the wrong answers.
        std::vector<Picture>
            leafSprites;  // All of one shape; the first is the one the outline is drawn from.
        Picture leafFootprintSprite;
        std::string leafAudioName;
        AudioClip leafAudio;
    };

    std::array<Ref<Kuvo::DragAndDrop>, LEAF_COUNT> leafObjects;  // Each with a Sprite.
    Ref<Object> leafFootprint;                                   // With a Sprite, a Collider and a DropZone.
    std::vector<LeafSet> leafSets;
    float endSessionDelay = 3.25f;
    Ref<Animator> LeafGlowAnimator;  // Its trigger "Activate".
    Ref<Animator> LeafContainer;
    Ref<Animator> LeafSpawner;  // Its state "spawn" lasts as long as the leaves take to arrive.
    Ref<Text> leafNameLabel;    // The asked tree's name, shown while it glows.
    Color backButtonColor = Color{1, 1, 1, 0.78f};
    AudioClip liftSound;

    void SwitchLeafBoxCollidersOn();
    void SwitchLeafBoxCollidersOff();

    int AskedSet() const { return setIdx; }
    // The set that each leaf shows this round.
    const std::vector<int>& ShownSets() const { return finishedList; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;
    void EndSession() override;
    void EndGame() override;
    void OnDestroyed() override;

    void RoundCompleted(Kuvo::DragAndDrop& dad, Kuvo::DropZone& dz);
    void PlayIncorrectSound(Kuvo::DragAndDrop& dad);
    void OnLeafLifted(Kuvo::DragAndDrop& dad);
    void GenerateRandomList();
    void InitSprites();
    void ResetObjectPosition();
    Routine SetAnimatorOff();
    Routine PlaySecondAudio(float delayTime);
    Routine DisableAnimatorAndEndSession(float delayTime);
    Routine HoldBackButton();
    void RestoreBackButton();

    std::vector<int> uniqueNumbers, finishedList;
    int setIdx = 0;
    int prevSetIdx = 0;
    int prevPrevIdx = 0;
    Picture correctSprite;
    std::optional<Color> shellBackButtonColor;
    RoutineHandle backButtonHold;
};
