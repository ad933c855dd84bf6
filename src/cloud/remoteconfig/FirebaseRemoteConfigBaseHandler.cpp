/*
 * Applies one remote flag to two lists of objects. It subscribes on its first frame; a flag that
 * is off changes nothing, not even what an earlier fetch switched.
 */
#include "cloud/remoteconfig/FirebaseRemoteConfigBaseHandler.h"

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"

void FirebaseRemoteConfigBaseHandler::OnFirstFrame() {
    FirebaseRemoteConfigManager::Instance().Subscribe(this,
                                                      &FirebaseRemoteConfigBaseHandler::OnRemoteConfigLoaded);
}

void FirebaseRemoteConfigBaseHandler::OnRemoteConfigLoaded() {
    if (!FirebaseRemoteConfigManager::GetValue(remoteConfigKey).BooleanValue()) return;
    for (const Ref<Object>& shown : objectsToEnable) shown->SetActive(true);
    // Hiding comes last, so an object in both lists ends up hidden.
    for (const Ref<Object>& hidden : objectsToDisable) hidden->SetActive(false);
}
