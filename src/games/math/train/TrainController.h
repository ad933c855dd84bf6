#pragma once

#include "framework/ui/TriggerEnterEvent.h"
#include "games/math/train/TrainCar.h"

namespace Kuvo::Game::Train {

struct CarTemplate {
    float width = 0;
    std::function<TrainCar&(Object& parent)> build;
};

// Builds a round's train in one of three layouts, drives it in until its first numbered car reaches
// the arrival trigger, and later out until that car reaches the exit trigger.
class TrainController final : public Component {
public:
    using CarsByNumber = std::map<int, Ref<TrainCar>>;

    Event<> onTrainArrived;  // At each standstill, also the one out of sight.
    Ref<TriggerEnterEvent> trainExitScreenTrigger;
    Ref<TriggerEnterEvent> trainArriveTrigger;
    CarTemplate firstCarTemplate;
    CarTemplate middleCarTemplate;
    CarTemplate lastCarTemplate;
    std::vector<CarTemplate> firstCarTemplates;
    std::vector<CarTemplate> middleCarTemplates;
    std::vector<CarTemplate> lastCarTemplates;
    Ref<Object> trainCarsHolder;
    Vec2 initialPosition{};  // Of the holder, out of sight.
    float exitX = 0;         // Where the train's tail is when it begins to stop for good.
    AudioClip trainArriveSound;
    AudioClip trainLeaveSound;
    float trainSpeed = 200;
    float carLength = 120;
    bool isOddTrainCarsCase = false;
    bool isAllTrainNumbersInOneCar = false;
    bool isPoland = false;

    // The numbers are three consecutive ones in ascending order.
    CarsByNumber InitTrainCars(int carCount, std::vector<int> activeCarNumbers);
    void MoveTrain() { StartRoutine(DoMoveTrain()); }
    // How far the train rolls on from a trigger.
    float BrakingDistance() const;

private:
    void OnCreated() override;
    void Update() override;

    void InitCar(const CarTemplate& carTemplate, float offsetX, int carNumber);
    void InitOneSectionalTrainCars(int carCount);
    void InitThreeSectionalTrainCars(int carCount);
    void InitOddTrainCars(int carCount);
    int CalculateShiftForThreeSectionalCars() const;
    void PlaceExitTrigger();
    void StopAt(TriggerEnterEvent& trigger);
    Routine DoMoveTrain();
    Routine DoStopTrain();

    std::vector<int> activeNumbers;
    CarsByNumber activeTrainCars;
    float tailX = 0;
    float currentTrainSpeed = 0;
    float endSpeed = 0;
    bool hasArrived = false;
    bool isMoving = false;
};

}  // namespace Kuvo::Game::Train
