#pragma once

#include "engine/assets/Texture.h"

// The screen as it is now.
std::shared_ptr<Texture> TakeScreenshot();
