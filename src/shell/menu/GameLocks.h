#pragma once

#include "localization/catalogue/GameSettings.h"

// What keeps a game shut, whichever way a child comes to it.
namespace GameLocks {

// A secret game, until the app has been shared.
bool IsStillSecret(const GameSettings& game);
bool IsLocked(const GameSettings& game);

// True for a game that may start. For a locked one it shows what would unlock it, if anything does.
bool Admit(const GameSettings& game);

}  // namespace GameLocks
