#include "profiles/PlayerProfileManager.h"

#include "cloud/account/ProcessDeepLinkManager.h"
#include "cloud/backend/UserProfileApiGateway.h"
#include "framework/GameHost.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "localization/I18n.h"
#include "platform/Platform.h"
#include "profiles/PlayerProfileDataManager.h"
#include "profiles/selector/PlayerProfileMenuAvatar.h"
#include "profiles/selector/PlayerProfileSelectView.h"

namespace Kuvo::Profile {
namespace {

using FirebaseEventLogger::LogProfileInteraction;

}  // namespace

void PlayerProfileManager::OnCreated() {
    if (!gm->appSettings->profileLocaleSettings.hasPlayerProfiles) {
        menuAvatar->object().SetActive(false);
        return object().SetActive(false);
    }
    awsAuthenticator->loginSuccessEvent.Add(this, &PlayerProfileManager::OnLoginSuccess);
    object().Get<AWS::ProcessDeepLinkManager>().onDeepLinkSuccess.Add(
        this, &PlayerProfileManager::OnDeepLinkSuccess);
    const bool isListRebuilt = LoadContext();
    menuAvatar->UpdateAvatar();
    ppdm->Init();
    awsAuthenticator->Init(!HasAccounts());
    // With an account, the sign-in restored at start fetches the list anyway.
    if (isListRebuilt && !HasAccounts()) RecoverProfiles();
    autoOpen = gm->appSettings->appLocale == AppLocale::Estonian;
}

bool PlayerProfileManager::LoadContext() {
    context.avatars = gm->appSettings->profileLocaleSettings.profileAvatars;
    context.currentLoggedInUserTemplate = I18n::GetText("AccountSignedInAs");
    ProfileList::Stored stored = StoredList().Load();
    context.localProfiles = std::move(stored.library);
    context.activeProfile = context.localProfiles.GetProfile(stored.lastProfileId);
    if (context.localProfiles.profiles.empty()) return false;
    Prefs().SetString(PLAYER_PREFS_LAST_PROFILE_ID_KEY, stored.lastProfileId);
    SaveProfilesLocal();  // Also puts back what came from the copy, and makes the copy of an older list.
    return stored.isRebuilt;
}

ProfileList PlayerProfileManager::StoredList() {
    return {PLAYER_PREFS_PROFILES_KEY, PLAYER_PREFS_LAST_PROFILE_ID_KEY};
}

// The children that only their statistics gave back get their names and pictures from the cloud.
Task<> PlayerProfileManager::RecoverProfiles() {
    co_await FindGuest();
    if (!awsAuthenticator->IsLoggedIn()) co_return;
    co_await FetchProfiles();
    context.activeProfile =
        context.localProfiles.GetProfile(Prefs().GetString(PLAYER_PREFS_LAST_PROFILE_ID_KEY));
    menuAvatar->UpdateAvatar();
    if (activeView.Get() == profileSelectView.Get()) profileSelectView->Init();
}

bool PlayerProfileManager::HasAccounts() const {
    return gm->appSettings->profileLocaleSettings.hasAWSAuthenticationEnabled;
}

bool PlayerProfileManager::IsAtRest() const {
    if (loader->IsActive() != (cloudCalls.use_count() > 1 && IsViewOpen())) return false;
    const Scene* menu = Scenes().Find(GameHost::MENU_SCENE);
    return !IsViewOpen() || ((!menu || menu->root.alpha == 0) && gm->frontCanvas->alpha == 0);
}

void PlayerProfileManager::LateUpdate() {
    if (IsViewOpen()) ToggleOtherCanvases(false);  // The menu may have been loaded under the view.
    // With no view open a call runs unseen: it must not stop a child at play.
    loader->SetActive(cloudCalls.use_count() > 1 && IsViewOpen());
}

// With nobody remembered the menu stays as it is: after the first start's tutorial, some editions show
// the profile button only once the child comes back from a game.
void PlayerProfileManager::OnMenuInitCompleted() {
    if (autoOpen) {
        OpenProfileSelectView();
    } else if (context.activeProfile) {
        SelectProfile(context.activeProfile);
    }
}

Task<bool> PlayerProfileManager::SelectProfile(ProfilePtr profile) {
    if (!awsAuthenticator->IsLoggedIn() && !awsAuthenticator->UseAnonymousAuthentication()) {
        OpenLoginView();
        co_return false;
    }
    const Task<> findingGuest = FindGuest();
    if (profile->id.empty()) {
        const Busy busy = cloudCalls;
        co_await findingGuest;
        co_await SaveProfile(profile);
    }
    SetLocalProfile(profile);
    ReturnToMenu();
    co_return true;
}

Task<> PlayerProfileManager::SaveOpenProfile(ProfilePtr profile) {
    context.temporaryProfile = nullptr;
    if (!awsAuthenticator->IsLoggedIn() && !awsAuthenticator->UseAnonymousAuthentication()) {
        context.temporaryProfile = profile;
        OpenLoginView();
        co_return;
    }
    const Busy busy = cloudCalls;
    co_await FindGuest();
    if (co_await SaveProfile(profile)) SetLocalProfile(profile);
    OpenProfileSelectView();
}

Task<> PlayerProfileManager::FindGuest() {
    if (!awsAuthenticator->IsLoggedIn()) co_await awsAuthenticator->TryRefreshAuth();
}

// The child is in the stored list before the cloud is asked, and stays there if the cloud fails.
Task<bool> PlayerProfileManager::SaveProfile(ProfilePtr profile) {
    auto& profiles = context.localProfiles.profiles;
    const auto known = std::ranges::find_if(profiles, std::bind_front(IsSameChild, profile));
    (known == profiles.end() ? profiles.emplace_back() : *known) = profile;
    SaveProfilesLocal();
    return AddProfileToAWS(profile);
}

Task<bool> PlayerProfileManager::AddProfileToAWS(ProfilePtr profile) {
    const bool isNew = profile->id.empty();
    if (!co_await userProfileApiGateway->SaveProfile(profile)) co_return false;
    SaveProfilesLocal();
    if (isNew) ppdm->CreateNewProfileData(*profile);
    co_return true;
}

void PlayerProfileManager::SetLocalProfile(ProfilePtr profile) {
    Prefs().SetString(PLAYER_PREFS_LAST_PROFILE_ID_KEY, profile->id);
    SaveProfilesLocal();
    context.isPlayTogether = false;
    context.activeProfile = profile;
    ppdm->LoadProfileDataToActive(*profile);
}

void PlayerProfileManager::SaveProfilesLocal() const {
    StoredList().Save(context.localProfiles, Prefs().GetString(PLAYER_PREFS_LAST_PROFILE_ID_KEY));
}

Task<> PlayerProfileManager::DeleteProfile(ProfilePtr profile) {
    LogProfileInteraction("DeleteProfile");
    const Busy busy = cloudCalls;
    if (!profile->id.empty()) co_await userProfileApiGateway->DeleteProfile(profile->id);
    ppdm->DeleteProfileData(profile->id);
    std::erase_if(context.localProfiles.profiles, std::bind_front(IsSameChild, profile));
    SaveProfilesLocal();
    if (IsSameChild(context.activeProfile, profile)) context.activeProfile = nullptr;
    if (IsSameChild(context.temporaryProfile, profile)) context.temporaryProfile = nullptr;
    OpenProfileSelectView();
}

void PlayerProfileManager::SelectPlayTogether() {
    ppdm->ClearActiveProfileData();
    context.isPlayTogether = true;
    LogProfileInteraction("PlayTogetherActivated");
    ReturnToMenu();
}

void PlayerProfileManager::SkipProfileSelect() {
    LogProfileInteraction("SkipCreateProfile");
    ReturnToMenu();
}

}  // namespace Kuvo::Profile
