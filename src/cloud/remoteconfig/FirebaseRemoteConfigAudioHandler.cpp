/*
 * Swaps the menu's soundtrack for its own clip when the flag is on. It subscribes on its first
 * frame and is called at once if a fetch has already ended.
 */
#include "cloud/remoteconfig/FirebaseRemoteConfigAudioHandler.h"

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "framework/GameHost.h"

void FirebaseRemoteConfigAudioHandler::OnFirstFrame() {
    FirebaseRemoteConfigManager::Instance().Subscribe(
        this, &FirebaseRemoteConfigAudioHandler::OnRemoteConfigLoaded);
}

void FirebaseRemoteConfigAudioHandler::OnRemoteConfigLoaded() {
    if (!FirebaseRemoteConfigManager::GetValue(remoteConfigKey).BooleanValue()) return;
    Log::Info("SM changing default menu soundtrack");
    MainSoundManager& sm = MainSoundManager::Get();
    // Set even during a game, so that the menu finds the new clip later.
    sm.MenuSoundtrack = clip;
    if (!GameHost::Current()->isInGame) sm.PlayMenuSoundtrack();  // A slow fetch may end during a game.
}
