/*
 * Places a round's cars below one holder and moves the train by sliding that holder to the left.
 * InitTrainCars must come before MoveTrain, which is called twice a round: first to arrive, then
 * to depart. Both trips end the same way, with a trigger that starts the braking, and hasArrived
 * tells them apart. The round's numbered cars alone keep their colliders, so the first of them
 * sets off the triggers.
 */
#include "games/math/train/TrainController.h"

#include "games/math/train/TrainSoundController.h"

namespace Kuvo::Game::Train {
namespace {

// Matches none of the round's numbers, and stays negative after a shift is taken off.
constexpr int NO_NUMBER = -1;
constexpr int SECTIONS = 3;
constexpr float POLAND_REAR_GAP = 20;
constexpr float SPEED_EASING = 2;
constexpr float DEPARTURE_DELAY = 2;
constexpr float BRAKING_TIME = 1;

}  // namespace

// Both triggers must be assigned by now. The handler copies the reference, as the list looped over
// is gone afterwards.
void TrainController::OnCreated() {
    for (const Ref<TriggerEnterEvent>& trigger : {trainArriveTrigger, trainExitScreenTrigger}) {
        trigger->onTriggerEnter.Add(this, [this, trigger] { StopAt(*trigger); });
    }
}

// The numbers must not be empty. They are stored before any car is built because InitCar compares
// against them, and the exit trigger comes last because it needs the finished train's tail.
TrainController::CarsByNumber TrainController::InitTrainCars(int carCount,
                                                             std::vector<int> activeCarNumbers) {
    trainArriveTrigger->Enable();
    trainExitScreenTrigger->Disable();
    hasArrived = false;
    trainCarsHolder->DestroyChildren();
    trainCarsHolder->position = initialPosition;
    activeNumbers = std::move(activeCarNumbers);
    activeTrainCars.clear();
    if (isOddTrainCarsCase) {
        InitOddTrainCars(carCount);
    } else if (isAllTrainNumbersInOneCar) {
        InitThreeSectionalTrainCars(carCount);
    } else {
        InitOneSectionalTrainCars(carCount);
    }
    PlaceExitTrigger();
    return activeTrainCars;
}

void TrainController::InitCar(const CarTemplate& carTemplate, float offsetX, int carNumber) {
    TrainCar& car = carTemplate.build(*trainCarsHolder);
    car.object().position = {offsetX, 0};
    // Overwritten by each car, so the rearmost car has to be built last.
    tailX = offsetX + carTemplate.width / 2;

    const int number = carNumber - (isAllTrainNumbersInOneCar ? CalculateShiftForThreeSectionalCars() : 0);
    const bool isActive = std::ranges::count(activeNumbers, number) > 0;
    for (Collider* collider : car.object().AllBelow<Collider>()) collider->SetEnabled(isActive);
    if (isActive) activeTrainCars[number] = car;
}

// Moves the round's numbers back along the train until they share one car.
int TrainController::CalculateShiftForThreeSectionalCars() const {
    // A coach holds places 3k + 1 to 3k + 3, so the first number must land on a place that leaves
    // remainder 1. A first number of 5 leaves 2 and is shifted by 2, which puts 5, 6 and 7 at
    // places 7, 8 and 9.
    constexpr std::array SHIFT_BY_REMAINDER{1, 0, 2};
    return SHIFT_BY_REMAINDER[activeNumbers.front() % SECTIONS];
}

void TrainController::InitOneSectionalTrainCars(int carCount) {
    for (int n = 1; n <= carCount; ++n) {
        const CarTemplate& car = n == 1          ? firstCarTemplate
                                 : n == carCount ? lastCarTemplate
                                                 : middleCarTemplate;
        InitCar(car, carLength * static_cast<float>(n - 1), n);
    }
}

void TrainController::InitThreeSectionalTrainCars(int carCount) {
    // The extra coach leaves room for a shift of up to 2: a count of 16 gives 18 sections, while
    // the highest number, 15, can need place 17 at most.
    const int sectionCount = (carCount / SECTIONS + 1) * SECTIONS;
    InitCar(firstCarTemplate, 0, NO_NUMBER);
    for (int i = 0; i < sectionCount; ++i) {
        // The engine and the van each stand two section lengths from the nearest section's middle,
        // so the first section is at 2.
        InitCar(middleCarTemplates.at(i % SECTIONS), carLength * static_cast<float>(2 + i), i + 1);
    }
    InitCar(lastCarTemplate, carLength * static_cast<float>(sectionCount + 3), NO_NUMBER);
}

// Cars of different widths, set end to end.
void TrainController::InitOddTrainCars(int carCount) {
    // Through the front and middle cars x is the middle of the next car. After the last middle car
    // it advances by half a width only, to that car's rear edge, and the rear loop goes on from
    // edge to edge.
    float x = 0;
    int n = 1;
    for (std::size_t i = 0; i < firstCarTemplates.size(); ++i) {
        const CarTemplate& next =
            i + 1 < firstCarTemplates.size() ? firstCarTemplates[i + 1] : middleCarTemplates.at(0);
        InitCar(firstCarTemplates[i], x, n++);
        x += (firstCarTemplates[i].width + next.width) / 2;
    }

    const int middleCount = static_cast<int>(middleCarTemplates.size());
    const int rearCount = static_cast<int>(lastCarTemplates.size());
    // With a count of 21 and one middle template this makes 20 cars, numbered 2 to 21, and pass 20
    // is the one that meets the rear.
    for (int pass = 1; pass <= carCount - middleCount; ++pass) {
        for (int j = 0; j < middleCount; ++j) {
            const CarTemplate& car = middleCarTemplates[j];
            const bool meetsRear =
                (j == 1 && pass == carCount - rearCount) || (middleCount == 1 && pass == carCount - 1);
            InitCar(car, x, n++);
            x += meetsRear && !isAllTrainNumbersInOneCar ? car.width / 2 : car.width;
        }
    }

    for (int k = 0; k < rearCount; ++k) {
        const CarTemplate& car = lastCarTemplates[k];
        x += isPoland && k == 0 ? POLAND_REAR_GAP : car.width / 2;
        InitCar(car, x, n++);
        x += car.width / 2;
    }
}

// However many cars follow the numbered ones, the round ends just as the last has gone.
void TrainController::PlaceExitTrigger() {
    // If the first numbered car stands at 200 and the tail ends at 650, 450 units follow it; with
    // exitX at -230 the trigger goes to -680.
    const float lengthBehind = tailX - activeTrainCars.at(activeNumbers.front())->object().position.x;
    trainExitScreenTrigger->object().position.x = exitX - lengthBehind;
}

// The integral of a speed that decays exponentially from trainSpeed over BRAKING_TIME. At 230 it
// gives 230 * (1 - e^-2) / 2, about 99 units. It holds for a train at full speed.
float TrainController::BrakingDistance() const {
    return trainSpeed * (1 - std::exp(-SPEED_EASING * BRAKING_TIME)) / SPEED_EASING;
}

void TrainController::Update() {
    if (!isMoving) return;
    // The clamp keeps a long frame from carrying the speed past its target.
    currentTrainSpeed = Lerp(currentTrainSpeed, endSpeed, Clamp01(SPEED_EASING * Time::Delta()));
    trainCarsHolder->position.x -= currentTrainSpeed * Time::Delta();
}

Routine TrainController::DoMoveTrain() {
    for (const auto& [number, car] : activeTrainCars) car->CloseDoors();
    co_await Seconds{DEPARTURE_DELAY};
    // Not before now, when no tile can be dragged into it any more.
    if (hasArrived) trainExitScreenTrigger->Enable();
    isMoving = true;
    // The arriving train starts out of sight and so at full speed; the departing one gathers speed
    // from rest.
    currentTrainSpeed = hasArrived ? 0 : trainSpeed;
    endSpeed = trainSpeed;
    auto& sound = object().Get<TrainSoundController>();
    sound.trainSound = hasArrived ? trainLeaveSound : trainArriveSound;
    sound.PlayTrainSound();
}

// The next numbered car may reach the trigger too while the train brakes.
void TrainController::StopAt(TriggerEnterEvent& trigger) {
    trigger.Disable();
    StartRoutine(DoStopTrain());
}

Routine TrainController::DoStopTrain() {
    object().Get<TrainSoundController>().StopTrainSound();
    endSpeed = 0;
    co_await Seconds{BRAKING_TIME};
    hasArrived = true;
    // Easing alone does not reach zero: after one second about 13.5 percent of the speed is left,
    // and this ends it.
    isMoving = false;
    onTrainArrived.Raise();
    for (const auto& [number, car] : activeTrainCars) car->OpenDoors();
}

}  // namespace Kuvo::Game::Train
