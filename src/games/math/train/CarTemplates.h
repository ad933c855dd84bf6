#pragma once

#include "games/math/train/TrainController.h"

// How the three trains look. A car's origin is on the rails, below its middle.
namespace Kuvo::Game::Train::CarTemplates {

inline const TextStyle NUMBER_STYLE{.size = 28, .wrap = false, .centersInk = true};

// Each gives the controller its templates and the flags of its layout.
void UseSteamTrain(TrainController& train);
void UseCoachTrain(TrainController& train);
void UseExpressTrain(TrainController& train);

// The mascot's little engine, with nobody in it.
void AddKuvoEngine(Object& parent);

}  // namespace Kuvo::Game::Train::CarTemplates
