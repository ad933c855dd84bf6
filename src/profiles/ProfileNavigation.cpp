// PlayerProfileManager's moves between its views.

#include "cloud/backend/UserProfileApiGateway.h"
#include "framework/GameHost.h"
#include "framework/gate/ParentalLockYear.h"
#include "profiles/PlayerProfileManager.h"
#include "profiles/account/PlayerProfileAccountCreationView.h"
#include "profiles/account/PlayerProfileLoginView.h"
#include "profiles/account/PlayerProfileSignupTermsPopup.h"
#include "profiles/form/PlayerProfileEditSelectAvatarView.h"
#include "profiles/form/PlayerProfileEditView.h"
#include "profiles/selector/PlayerProfileMenuAvatar.h"
#include "profiles/selector/PlayerProfileSelectView.h"
#include "profiles/stats/PlayerProfileStatsView.h"

namespace Kuvo::Profile {
namespace {

void SetVisible(Object& canvas, bool isVisible) {
    canvas.alpha = isVisible ? 1 : 0;
    canvas.takesPointer = isVisible;
}

}  // namespace

void PlayerProfileManager::OpenProfileSelectViewWithLock() {
    if (!isChildLockEnabled) return OpenProfileSelectView();
    gm->parentalLock->Ask(this, [this] { OpenProfileSelectView(); });
}

void PlayerProfileManager::OpenProfileSelectView() {
    UpdateUserInfo();
    profileSelectView->Init();
    OpenView(*profileSelectView);
}

void PlayerProfileManager::OpenEditView(ProfilePtr profile) {
    if (!userProfileApiGateway->IsReachable()) return profileSelectView->noInternetPopup->SetActive(true);
    // A waiting edit of a known child is not a new child: filling it in would overwrite that one.
    const ProfilePtr& waiting = context.temporaryProfile;
    if (!profile && waiting && std::ranges::count(context.localProfiles.profiles, waiting) == 0 &&
        waiting->id.empty()) {
        profile = waiting;
    }
    profileEditView->Init(profile);
    OpenView(*profileEditView);
}

void PlayerProfileManager::OpenAvatarSelectView(std::function<void(const std::string&)> callback) {
    avatarSelectView->callback = std::move(callback);
    OpenView(*avatarSelectView);
}

void PlayerProfileManager::OpenStatsView(const ProfilePtr& profile) {
    if (!profile) return;
    profileStatsView->Init(profile);
    OpenView(*profileStatsView);
}

void PlayerProfileManager::OpenLoginView(const std::string& email, const std::string& password) {
    accountLoginView->Init(email, password);
    OpenView(*accountLoginView);
}

void PlayerProfileManager::OpenAccountCreationView() {
    accountCreationView->Init();
    OpenView(*accountCreationView);
}

void PlayerProfileManager::OpenPreviousView() {
    if (!previousView) return ReturnToMenu();
    const bool wouldCircle =
        activeView.Get() == accountLoginView.Get() && previousView.Get() == accountCreationView.Get();
    wouldCircle ? OpenProfileSelectView() : OpenView(*previousView);
}

void PlayerProfileManager::OpenView(ProfileView& viewToOpen) {
    if (activeView.Get() == &viewToOpen) return Log::Warning("View already open, check your flow!");
    if (activeView) activeView->Hide();
    viewToOpen.Show();
    previousView = std::exchange(activeView, viewToOpen);
    menuAvatar->object().SetActive(false);
}

void PlayerProfileManager::HideActiveView() {
    if (!activeView) return;
    activeView->Hide();
    previousView = std::exchange(activeView, nullptr);
}

void PlayerProfileManager::ReturnToMenu() {
    HideActiveView();
    ToggleOtherCanvases(true);
    menuAvatar->object().SetActive(!gm->isInGame);
    menuAvatar->UpdateAvatar();
}

void PlayerProfileManager::ToggleOtherCanvases(bool show) {
    if (Scene* menu = Scenes().Find(GameHost::MENU_SCENE)) SetVisible(menu->root, show);
    SetVisible(*gm->frontCanvas, show);
}

void PlayerProfileManager::ShowLogoutPopup() {
    if (awsAuthenticator->IsLoggedIn()) logoutPopup->SetActive(true);
}

void PlayerProfileManager::ShowSignupTermsPopup(std::function<void()> acceptCallback) {
    playerProfileSignupTermsPopup->Init(std::move(acceptCallback));
}

}  // namespace Kuvo::Profile
