// PlayerProfileManager's side of the grown-up's account.

#include "cloud/backend/UserProfileApiGateway.h"
#include "framework/GameHost.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "platform/Platform.h"
#include "platform/Unicode.h"
#include "profiles/PlayerProfileDataManager.h"
#include "profiles/PlayerProfileManager.h"
#include "profiles/selector/PlayerProfileMenuAvatar.h"
#include "profiles/selector/PlayerProfileSelectView.h"

namespace Kuvo::Profile {

using AWS::AWSServiceCallResult;
using FirebaseEventLogger::LogProfileInteraction;

bool PlayerProfileManager::IsValidEmail(std::string_view email) {
    if (std::ranges::count(email, '@') != 1 || email.starts_with('@')) return false;
    const std::string_view domain = email.substr(email.find('@') + 1);
    const size_t dot = domain.find('.', 1);
    return dot != domain.npos && dot + 1 < domain.size() &&
           Unicode::Filter(email, Unicode::IsWhiteSpace).empty();
}

bool PlayerProfileManager::IsValidPassword(std::string_view password) {
    constexpr size_t MIN_LENGTH = 8;
    return Unicode::Utf16Length(password) >= MIN_LENGTH;
}

Task<AWSServiceCallResult> PlayerProfileManager::SignUp(std::string email, std::string password) {
    const Busy busy = cloudCalls;
    const AWSServiceCallResult result = co_await awsAuthenticator->Signup(email, password);
    if (result.success) LogProfileInteraction("CreateAccountSave");
    co_return result;
}

Task<AWSServiceCallResult> PlayerProfileManager::Login(std::string email, std::string password) {
    const Busy busy = cloudCalls;
    const AWSServiceCallResult result = co_await awsAuthenticator->Login(email, password);
    if (result.success) LogProfileInteraction("LogIn");
    co_return result;
}

Task<AWSServiceCallResult> PlayerProfileManager::ForgotPassword(std::string email) {
    const Busy busy = cloudCalls;
    co_return co_await awsAuthenticator->ForgotPassword(email);
}

Task<AWSServiceCallResult> PlayerProfileManager::ResetPassword(std::string email, std::string password,
                                                               std::string code) {
    const Busy busy = cloudCalls;
    co_return co_await awsAuthenticator->ResetPassword(email, password, code);
}

void PlayerProfileManager::RedirectToWeb() {
    Platform::Current().desktop->OpenLink(awsAuthenticator->GetLoginUrl());
}

void PlayerProfileManager::OnDeepLinkSuccess() {
    if (!gm->isInGame) OpenProfileSelectView();
}

Task<> PlayerProfileManager::OnLoginSuccess() {
    awsAuthenticator->SetUseAnonymousAuthentication(false);
    const Busy busy = cloudCalls;
    if (const ProfilePtr waiting = std::exchange(context.temporaryProfile, nullptr)) {
        if (co_await SaveProfile(waiting)) SetLocalProfile(waiting);
    }
    co_await FetchProfiles();
    UpdateUserInfo();
    menuAvatar->UpdateAvatar();
    if (activeView.Get() == profileSelectView.Get()) {
        profileSelectView->Init();
    } else if (activeView) {
        OpenProfileSelectView();
    }
}

// Replaces the local list, all at once or not at all. Children that the cloud never got stay.
Task<> PlayerProfileManager::FetchProfiles() {
    const auto fetched = co_await userProfileApiGateway->GetAllUserProfiles();
    if (!fetched) co_return;
    std::vector<ProfilePtr> profiles;
    try {
        for (const AWS::AWSUserProfile& profile : *fetched) {
            profiles.push_back(
                std::make_shared<PlayerProfile>(AWS::AWSModelConverter::ToPlayerProfile(profile)));
        }
    } catch (const std::invalid_argument& error) {
        Log::Error("The account's profiles are unreadable. {}", error.what());
        co_return;
    }
    std::ranges::copy_if(context.localProfiles.profiles, back_inserter(profiles), &std::string::empty,
                         &PlayerProfile::id);
    context.localProfiles.profiles = std::move(profiles);
    SaveProfilesLocal();
}

Task<> PlayerProfileManager::LogOut() {
    if (!awsAuthenticator->IsLoggedIn()) co_return;
    logoutPopup->SetActive(false);
    LogProfileInteraction("LogOut");
    const Busy busy = cloudCalls;
    ppdm->ClearActiveProfileData();
    context.activeProfile = nullptr;
    context.localProfiles = {};
    StoredList().Forget();
    co_await awsAuthenticator->SignOut();
    OpenProfileSelectView();
}

void PlayerProfileManager::UpdateUserInfo() {
    if (!HasAccounts()) return;
    context.userName = awsAuthenticator->GetUsersEmail();  // First: it brings back a session saved offline.
    context.isLoggedIn = awsAuthenticator->IsLoggedIn();
    context.isAnonymousUser = awsAuthenticator->IsAnonymous();
    logoutPopupUserInfo->text = context.userName;
}

}  // namespace Kuvo::Profile
