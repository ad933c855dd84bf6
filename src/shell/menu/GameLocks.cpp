/*
 * Decides whether a game may start and, when it may not, shows the player the way to unlock it.
 * The checks read the current state on each call and store nothing, so an answer can change after
 * a share or a new profile.
 */
#include "shell/menu/GameLocks.h"

#include "profiles/PlayerProfileManager.h"
#include "shell/MainGameManager.h"
#include "shell/sharing/AppSharingManager.h"

namespace GameLocks {
namespace {

// An edition without profiles cannot ask for one.
bool LacksProfile(const GameSettings& game) {
    const MainGameManager& gm = *MainGameManager::Instance;
    return game.requiresProfile && gm.appSettings->profileLocaleSettings.hasPlayerProfiles &&
           !gm.ppm->HasActiveProfile();
}

}  // namespace

bool IsStillSecret(const GameSettings& game) {
    return game.isSecretGame && !AppSharingManager::IsSecretGameOpen();
}

bool IsLocked(const GameSettings& game) {
    return game.isComingSoon || LacksProfile(game) || IsStillSecret(game);
}

bool Admit(const GameSettings& game) {
    // Nothing the player does can open such a game, so it is refused without a prompt.
    if (game.isComingSoon) return false;
    // One prompt at a time: a secret game that also lacks a profile asks for the profile first,
    // and for sharing on a later try.
    if (LacksProfile(game)) {
        MainGameManager::Instance->ppm->profileRequirementPopup->SetActive(true);
    } else if (IsStillSecret(game)) {
        AppSharingManager::Instance().ToggleSharePanel(true);
    }
    return !IsLocked(game);
}

}  // namespace GameLocks
