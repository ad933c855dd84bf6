#pragma once

#include "framework/mascot/Mascot.h"

// Puts the seasonal hat on Kuvo's head, worn while the remote flag for it is on.
void AddSeasonalHat(Mascot& mascot);
