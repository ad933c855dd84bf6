/*
 * Runs the rounds of the train game. A round picks three numbers, has the controller build the
 * train, deals the tiles and sends the train in; its standstill brings up the tiles. Each right
 * drop writes a number on a car and hides its tile, and once no tile is left the numbers are read
 * out and the train departs. The exit trigger then leads to the end of the round, in one round by
 * way of Kuvo's ride.
 */
#include "games/math/train/TrainGameManager.h"

#include "framework/feedback/ProgressBarManager.h"
#include "framework/ui/AnimationEventInvoker.h"

namespace Kuvo::Game::Train {
namespace {

constexpr float TILES_DELAY = 0.25f;
constexpr float READ_OUT_DELAY = 2;
constexpr float ROUND_END_DELAY = 2;
constexpr int KUVO_TRAIN_ROUND = 2;

// Serves tiles and drop zones alike; the holder must have a Text below it.
std::string& TextOf(const Component& holder) {
    return holder.object().FindBelow<Text>()->text;
}

void ShuffleNumbersUntilNotOrdered(std::vector<int>& numbers) {
    while (std::ranges::is_sorted(numbers)) Random::Shuffle(numbers);
}

}  // namespace

void TrainGameManager::Setup() {
    DragAndDrop::dropEvent.Add(this, [this](DragAndDrop& dad, DropZone& dz) { OnCorrectAnswer(dad, dz); });
    DragAndDrop::releaseEvent.Add(this, &TrainGameManager::OnWrongAnswer);
    // The controller listens to this trigger too, and brakes the train while the game goes on to
    // end the round.
    train->trainExitScreenTrigger->onTriggerEnter.Add(this, &TrainGameManager::OnTrainExitScreen);
    train->onTrainArrived.Add(this, [this] { StartRoutine(ShowDraggableNumbers()); });
    kuvoTrain->Get<AnimationEventInvoker>().animationEvent.Add(
        this, [this] { StartRoutine(OnKuvoTrainExitScreen()); });
    BaseSessionedGameManager::Setup();
}

void TrainGameManager::StartNewSession() {
    BaseSessionedGameManager::StartNewSession();
    draggableNumbersHolder->SetActive(false);
    // The trio stays below maxOrderableNumber: with 1 and 6 the highest is 3, 4, 5.
    const int first = Random::Range(minOrderableNumber, maxOrderableNumber - 2);
    const std::vector numbers{first, first + 1, first + 2};
    // The cars must exist before DealTiles, which ties each tile to the drop zone of its car.
    activeTrainCars = train->InitTrainCars(maxOrderableNumber, numbers);
    DealTiles(numbers);
    train->MoveTrain();
}

void TrainGameManager::DealTiles(std::vector<int> numbers) {
    // This loops until the order is broken, so it needs at least two different numbers.
    ShuffleNumbersUntilNotOrdered(numbers);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        DragAndDrop& tile = *draggableNumbers[i];
        tile.object().SetActive(true);
        TextOf(tile) = std::to_string(numbers[i]);
        tile.Reset();
        activeTrainCars.at(numbers[i])->dropZone->correctObjects = {tile.object()};
    }
    if (!hasPrePlacedNumber) return;
    const int placed = Random::Range(0, 2);
    // A hidden tile counts as placed, so the round ends after two drops instead of three.
    draggableNumbers[placed]->object().SetActive(false);
    activeTrainCars.at(numbers[placed])->number->text = std::to_string(numbers[placed]);
}

// This also runs after the departure, but by then every tile is inactive, so showing their holder
// shows nothing.
Routine TrainGameManager::ShowDraggableNumbers() {
    co_await Seconds{TILES_DELAY};
    // The arrival clips play in one round only, and not at all once an answer has been given.
    if (!hasPlayedTrainArriveClip && !interruptTrainArriveClip) co_await SpeakArrivalClips();
    SetReplayAudioButton(audioWhenTrainArrivesFirstRound[1]);
    draggableNumbersHolder->SetActive(true);
    for (const Ref<DragAndDrop>& tile : draggableNumbers) tile->Enable();
}

Routine TrainGameManager::SpeakArrivalClips() {
    hasPlayedTrainArriveClip = true;
    const auto& [introduction, task] = audioWhenTrainArrivesFirstRound;
    co_await Seconds{sm->PlaySpeech(introduction)};
    if (!interruptTrainArriveClip) co_await Seconds{sm->PlaySpeech(task)};
}

void TrainGameManager::InterruptSpeech() {
    sm->speechAudioSource->Stop();
    interruptTrainArriveClip = true;
}

void TrainGameManager::OnWrongAnswer(DragAndDrop& dad) {
    incorrectAnswerList.push_back(TextOf(dad));
    InterruptSpeech();
    OnIncorrectAnswer();
}

void TrainGameManager::OnCorrectAnswer(DragAndDrop& dad, DropZone& dz) {
    InterruptSpeech();
    sm->PlaySoundEffect(correctSound);
    TextOf(dz) = TextOf(dad);
    dz.object().FindBelow<StarsCelebration>()->ShowStars();
    // Hidden before the check below, so that the round's last drop finds no tile shown.
    dad.object().SetActive(false);
    const auto isShown = [](const Ref<DragAndDrop>& tile) { return tile->object().IsActive(); };
    if (std::ranges::none_of(draggableNumbers, isShown)) StartRoutine(OnRoundEnd());
}

Routine TrainGameManager::OnRoundEnd() {
    co_await Seconds{READ_OUT_DELAY};
    // The loop waits between cars, so it walks a copy that no change to the member can disturb.
    // The map is sorted, hence the numbers are read in ascending order.
    for (const auto& [number, car] : TrainController::CarsByNumber(activeTrainCars)) {
        car->DoNumberAnimation();
        co_await Seconds{sm->PlaySpeech(numberSounds.at(number - 1))};
    }
    train->MoveTrain();
    gm->pbm->UpdateProgressBar(sessionCounter);
    isProgressBarDisabled = true;
}

void TrainGameManager::OnTrainExitScreen() {
    // The ride's animation event calls OnKuvoTrainExitScreen at its end; the other rounds go there
    // directly.
    if (sessionCounter == KUVO_TRAIN_ROUND) return kuvoTrain->SetActive(true);
    StartRoutine(OnKuvoTrainExitScreen());
}

Routine TrainGameManager::OnKuvoTrainExitScreen() {
    co_await Seconds{ROUND_END_DELAY};
    kuvoTrain->SetActive(false);
    // Rounded up to whole seconds, so a clip of 3.2 seconds gives 4.
    ENDGAME_DISPLAY_DELAY = std::ceil(sm->GetSpeechPlayTime(gameEndClip));
    EndSession();
}

}  // namespace Kuvo::Game::Train
