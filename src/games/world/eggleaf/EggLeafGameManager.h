#pragma once

#include "engine/physics/RigidBody.h"
#include "framework/BaseSessionedGameManager.h"
#include "framework/drag/DragAndDrop.h"

// Leaves and their trees, in two scenes. Level 0: eight leaves come in two groups of four, and each,
// tapped, names its tree once; the game ends when all have been heard. Level 3: each round the wind
// blows in four leaves, Kuvo names a tree, and the child drags that tree's leaf into the basket.
class EggLeafGameManager final : public BaseSessionedGameManager {
public:
    static constexpr int LISTEN_LEVEL = 0;
    static constexpr int BASKET_LEVEL = 3;
    static constexpr int GROUP_SIZE = 4;

    // One kind of leaf.
    struct LeafArray {
        std::string leafName;  // In the current language: shown, and written into the wrong answers.
        std::vector<Picture> leafSprite;
        std::string leafAudioName;
        AudioClip leafAudio;
        bool isConifer = false;
    };

    // One leaf of the scene.
    struct Leaf {
        Ref<Object> object;
        Ref<Sprite> sprite;
        // "leaf_clicked_incorrect", "leaf_clicked_correct", "item_swing" and the bool "isActive".
        Ref<Animator> animator;
        Ref<Button> tap;              // Level 0.
        Ref<Object> shine;            // Level 0: the glow of a leaf not heard yet.
        Ref<Text> label;              // Level 0: its tree's name, once heard.
        Ref<Kuvo::DragAndDrop> drag;  // Level 3.
        Ref<Collider> collider;       // Level 3.
        AudioClip clip;
        std::string writtenName;
    };

    int difficulty = LISTEN_LEVEL;
    std::vector<LeafArray> leafSets;
    // Level 0: the two groups. Level 3: one for each round.
    std::vector<Ref<Animator>> leafContainers;
    std::vector<Leaf> leaves;
    std::array<int, GROUP_SIZE> currentLeaves{};  // Indices into `leaves`.
    Ref<Collider> basket, draggableAreaBorders;
    Ref<Object> basketGlow;
    Rect basketInside{};  // Where a leaf may drop into the basket, in world units.
    AudioClip windClip, liftSound;
    float CORRECT_LEAF_GRAVITY = 5;

    void OnLeafClick(int i);
    // Called by the basket.
    void CorrectLeaf(int leaf);
    void IncorrectLeaf();

    // The leaf of that object, or -1.
    int LeafOf(const Object& object) const;
    int AskedLeaf() const { return correctLeaf; }
    bool IsGlowEnabled() const { return isGlowEnabled; }
    void UseGlow() { isGlowEnabled = false; }
    bool IsAnyCurrentLeafDragged() const;
    int HeardCount() const { return sessionCounter; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;
    void OnDestroyed() override;

    void OnLeafLifted(Kuvo::DragAndDrop& leaf);

    void Shuffle(std::vector<LeafArray>& a) const;
    void CheckLeafTypes();
    void Fill(Leaf& leaf, const LeafArray& set) const;
    void SetLeaves();
    void SetChickenLeaves();
    void SetChickenDifficultyGame();
    void EnableNewSet(int previous);
    void CheckWinCondition(float delayTime);

    Routine DisableCorrectLeaf(int leaf, float delay);
    Routine SetDragAndDropWithDelay(float delay);
    Routine SetAnimatorToSlowSwing(float delayTime, Ref<Animator> animator);
    Routine PlayCheering(float delayTime);
    Routine MoveToNextRound(float delayTime);

    int correctLeaf = -1;
    int round = 0;  // Level 3: the round being dealt, from 1.
    bool isSecondRound = false;
    bool isGlowEnabled = false;
    Ref<Animator> currentLeafAnimator;
};
