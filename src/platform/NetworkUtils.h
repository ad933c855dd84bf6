#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Kuvo::Utils::NetworkUtils {

// Asks the probe address once, and calls one of the two callbacks.
Routine CheckInternetConnection(std::function<void()> hasConnectionCallback,
                                std::function<void()> noConnectionCallback);

}  // namespace Kuvo::Utils::NetworkUtils
