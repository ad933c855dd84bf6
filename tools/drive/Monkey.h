#pragma once

#include <random>

#include "drive/Driver.h"

// A toddler's hands: random taps, drags, holds and second fingers, with the app now and then paused.
// It has its own seed, so that it doesn't disturb the game's chance.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : driver(driver), chance(seed) {}

    bool sparesBackButton = false;
    bool pauses = true;

    // One gesture, and a moment's rest after it. Answers how many input events that was.
    int Act();
    // Takes every finger off the screen.
    void LetGo();

private:
    int Gesture(Vec2 spot);
    Vec2 PickSpot();
    Vec2 Anywhere();
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(chance); }

    Driver& driver;
    std::mt19937 chance;
};
