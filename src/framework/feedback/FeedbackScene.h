#pragma once

#include "framework/feedback/StarsCelebration.h"

class GameHost;

// Builds the main scene's share of the feedback: progress bar, time display and calls to action.
void AddFeedback(Object& root, GameHost& gm);

// Builds a burst of stars from the middle of the placement; `reach` scales how far they fly.
StarsCelebration& AddStars(Object& parent, Placement placement = {}, float reach = 1);

// Builds the end screen's balloons, hidden. They rise once the object is shown.
Object& AddBalloons(Object& root);
