#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/math/plates/NumberBox.h"

// Plates with the same number of things on each: the child answers how many are on a plate, how many
// plates there are (either first), and how many things there are in all, one box at a time.
class MathMultiplicationGameManager final : public BaseSessionedGameManager {
public:
    enum class Operations { Multiply, Divide };

    struct Task {
        int numOne = 0;  // Things on each plate.
        Operations operation = Operations::Multiply;
        int numTwo = 0;  // Plates.

        int Multiply() const { return numOne * numTwo; }
    };

    struct Plate {
        Ref<Object> plate;
        std::vector<Ref<Object>> objectsOnPlate;  // Slots for pictures, in order.

        void SetObjectOnPlate(const Picture& sprite, int amount, Vec2 targetSize) const;
    };

    static constexpr float WRONG_ANSWER_COOLDOWN = 1;
    static constexpr float END_SESSION_DELAY = 1;

    std::vector<Task> tasks;
    std::vector<Picture> sprites;
    std::vector<Plate> plates;
    Ref<Object> fakePlatesRow;
    Ref<Object> firstPlatesRow;
    Ref<Object> secondPlatesRow;
    Ref<NumberBox> numberBoxOne, numberBoxTwo, numberBoxThree;
    AudioClip intro2;
    Vec2 imagesSize{};
    Task currentTask;
    bool worngAnserIsReady = true;

    // The running game, to which its boxes answer.
    static Ref<MathMultiplicationGameManager>& Instance();

    // The largest product of the tasks, which the last box's dial must reach.
    int LargestProduct() const;

    void ActivateNextDial();
    void WrongAnswer();

private:
    bool ShouldLoadAssets() const override { return false; }
    std::vector<std::string> GetAssetLabels() const override { return {}; }
    void Setup() override;
    void StartNewSession() override;

    void PlaySecondIntro();
    void SpawnSceneObjects(const Task& task, const Picture& plateSprite);
    void ResetWrongAnswerCooldown() { worngAnserIsReady = true; }
    Routine EndSessionWithDelay();
    std::array<Ref<NumberBox>, 3> Boxes() const { return {numberBoxOne, numberBoxTwo, numberBoxThree}; }
};
