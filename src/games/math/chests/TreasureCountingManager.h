#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/math/chests/TreasureCelebration.h"
#include "games/math/chests/TreasureScroller.h"

// A treasure chest locked by number wheels. Each round shows a question and makes the next wheel
// live; the child turns it to the answer. After the last wheel the chest opens, one of its shows plays,
// and the game ends. This one counts pictures of one thing; the questions are the scene's, each asked
// once a game, in random order.
class TreasureCountingManager : public BaseSessionedGameManager {
public:
    struct CountableObject {
        std::string clipName;  // May be empty.
        int count = 0;
        int count2 = 0;
        Picture sprite;
        AudioClip clip;
    };

    // Drawing layers of the pictures: behind the chest's shows, or over them while they zoom.
    static constexpr const char* BACKGROUND = "Background";
    static constexpr const char* FOREGROUND = "Foreground";

    float pictureSize = 30;  // The longer side of a counted picture.
    std::vector<AudioClip> sessionEndClips;
    // Each slot's object sits in a parent that the game shows, hides and scales.
    std::vector<Ref<Sprite>> spriteHolders;
    Ref<Object> topRow, bottomRow;
    std::vector<Ref<TreasureScroller>> scrollers;  // One a round, in order.
    Ref<Animator> chestAnimator;
    std::vector<Ref<TreasureCelebration>> celebrations;
    std::vector<CountableObject> objects;
    AudioClip answer;
    std::vector<CountableObject> remainingObjects;
    int currentScrollerIdx = -1;
    std::string currentOperation;

    virtual void SetObjectsAnimatorTrigger(const std::string& trigger);
    virtual void SetObjectsLayer(const std::string& layer);
    virtual void ActivateNextScroller();
    virtual void HideSpriteHolders();
    virtual Routine OpenChest();

    TreasureScroller* CurrentScroller() const;
    const std::vector<std::string>& WrongAnswers() const { return incorrectAnswerList; }
    bool IsCelebrating() const { return static_cast<bool>(chosenCelebration); }
    Ref<TreasureCelebration> ChosenCelebration() const { return chosenCelebration; }

    // What a scene's question list lacks; logged when the scene is built.
    static std::vector<std::string> Validate(const std::vector<CountableObject>& questions,
                                             const std::string& where);

protected:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;
    void EndSession() override;
    // The wheel's wrong answer: the question goes into the list of wrong answers.
    void OnIncorrectAnswer(Ref<Object> element = nullptr) override;

    CountableObject GetRandomObject();
    void SetSprites(const std::vector<Ref<Sprite>>& slots, int itemCount, const CountableObject& question);
    void ResetScrollers();
    void DeactivateScrollers();
    // Turns the current wheel live for this answer.
    void ListenToScroller(int wheelAnswer);
    static void SetLayer(const std::vector<Ref<Sprite>>& slots, const std::string& layer);
    static void SetTrigger(const std::vector<Ref<Sprite>>& slots, const std::string& trigger);
    static void HideSlots(const std::vector<Ref<Sprite>>& slots);

private:
    Routine WinRound();
    void OnCelebrationFinished();

    Ref<TreasureCelebration> chosenCelebration;
};
