#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "framework/drag/DragAndDrop.h"
#include "games/math/train/TrainController.h"

namespace Kuvo::Game::Train {

// Each round a train stops, and the child puts three consecutive numbers onto its cars in order.
class TrainGameManager final : public BaseSessionedGameManager {
public:
    Ref<TrainController> train;
    Ref<Object> kuvoTrain;  // Passes by while shown, and ends with an animation event.
    std::array<AudioClip, 2> audioWhenTrainArrivesFirstRound;  // The introduction and the task.
    std::vector<AudioClip> numberSounds;                       // From the number one.
    int minOrderableNumber = 1;
    int maxOrderableNumber = 4;  // The count of cars; the numbers stay below it.
    bool hasPrePlacedNumber = false;
    Ref<Object> draggableNumbersHolder;
    std::array<Ref<DragAndDrop>, 3> draggableNumbers;

private:
    void Setup() override;
    void StartNewSession() override;

    void DealTiles(std::vector<int> numbers);
    Routine ShowDraggableNumbers();
    Routine SpeakArrivalClips();
    void InterruptSpeech();
    void OnWrongAnswer(DragAndDrop& dad);
    void OnCorrectAnswer(DragAndDrop& dad, DropZone& dz);
    using BaseSessionedGameManager::OnCorrectAnswer;
    Routine OnRoundEnd();
    void OnTrainExitScreen();
    Routine OnKuvoTrainExitScreen();

    TrainController::CarsByNumber activeTrainCars;
    bool hasPlayedTrainArriveClip = false;
    bool interruptTrainArriveClip = false;
};

}  // namespace Kuvo::Game::Train
