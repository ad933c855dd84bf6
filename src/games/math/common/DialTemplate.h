#pragma once

#include "games/math/common/Dial.h"

// A dial of 0 to `maxNumber` between two repeating arrows, which are named "<name> less" and "<name> more".
Dial& AddDial(Object& parent, const std::string& name, Vec2 at, int maxNumber = 9);
