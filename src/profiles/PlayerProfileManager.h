#pragma once

#include "cloud/account/AWSServiceCallResult.h"
#include "engine/Game.h"
#include "profiles/PlayerProfileContext.h"
#include "profiles/data/ProfileList.h"

class GameHost;

namespace Kuvo::AWS {
class AWSAuthenticator;
class UserProfileApiGateway;
}  // namespace Kuvo::AWS

namespace Kuvo::Profile {

class PlayerProfileAccountCreationView;
class PlayerProfileDataManager;
class PlayerProfileEditSelectAvatarView;
class PlayerProfileEditView;
class PlayerProfileLoginView;
class PlayerProfileMenuAvatar;
class PlayerProfileSelectView;
class PlayerProfileSignupTermsPopup;
class PlayerProfileStatsView;
class ProfileView;

// Keeps the list of children and who is playing, and leads through the profile views, one at a time,
// over the menu. In an edition without profiles it hides itself and the menu's avatar.
class PlayerProfileManager final : public Component {
public:
    static constexpr const char* PLAYER_PREFS_LAST_PROFILE_ID_KEY = "LastProfileId";
    static constexpr const char* PLAYER_PREFS_PROFILES_KEY = "PlayerProfiles";

    PlayerProfileContext context;
    Ref<Object> loader;
    Ref<PlayerProfileMenuAvatar> menuAvatar;
    Ref<PlayerProfileSelectView> profileSelectView;
    Ref<PlayerProfileEditView> profileEditView;
    Ref<PlayerProfileStatsView> profileStatsView;
    Ref<PlayerProfileLoginView> accountLoginView;
    Ref<PlayerProfileEditSelectAvatarView> avatarSelectView;
    Ref<PlayerProfileAccountCreationView> accountCreationView;
    Ref<Object> logoutPopup;
    Ref<Text> logoutPopupUserInfo;
    Ref<PlayerProfileSignupTermsPopup> playerProfileSignupTermsPopup;
    Ref<Object> profileRequirementPopup;
    Ref<AWS::UserProfileApiGateway> userProfileApiGateway;
    Ref<AWS::AWSAuthenticator> awsAuthenticator;
    Ref<PlayerProfileDataManager> ppdm;
    Ref<GameHost> gm;
    bool autoOpen = true;  // The selector opens by itself when the menu is first ready.
    bool isChildLockEnabled = false;

    bool HasActiveProfile() const { return context.IsProfileSelected(); }
    bool HasAccounts() const;
    bool IsViewOpen() const { return static_cast<bool>(activeView); }

    // Moving between the views: ProfileNavigation.cpp.
    void OpenProfileSelectViewWithLock();
    void OpenProfileSelectView();
    void OpenEditView(ProfilePtr profile);  // Null for a new child.
    void OpenAvatarSelectView(std::function<void(const std::string&)> callback);
    void OpenStatsView() { OpenStatsView(context.activeProfile); }
    void OpenStatsView(const ProfilePtr& profile);
    void OpenLoginView(const std::string& email = {}, const std::string& password = {});
    void OpenAccountCreationView();
    void OpenPreviousView();
    void HideActiveView();
    void ReturnToMenu();
    void ShowLogoutPopup();
    void ShowSignupTermsPopup(std::function<void()> acceptCallback);

    void OnMenuInitCompleted();
    // False when a grown-up must sign in first.
    Task<bool> SelectProfile(ProfilePtr profile);
    Task<> SaveOpenProfile(ProfilePtr profile);
    Task<> DeleteProfile(ProfilePtr profile);
    void SelectPlayTogether();
    void SkipProfileSelect();

    // The account: ProfileAccount.cpp. Each call covers the views with the loader.
    Task<AWS::AWSServiceCallResult> SignUp(std::string email, std::string password);
    Task<AWS::AWSServiceCallResult> Login(std::string email, std::string password);
    Task<AWS::AWSServiceCallResult> ForgotPassword(std::string email);
    Task<AWS::AWSServiceCallResult> ResetPassword(std::string email, std::string password, std::string code);
    Task<> LogOut();
    void RedirectToWeb();
    static bool IsValidEmail(std::string_view email);
    static bool IsValidPassword(std::string_view password);

private:
    // The loader shows while one of these lives, so that no way out of a call can leave it up.
    using Busy = std::shared_ptr<const void>;

    void OnCreated() override;
    void LateUpdate() override;
    bool IsAtRest() const override;
    // True when the list had to be rebuilt from the statistics files.
    bool LoadContext();
    static ProfileList StoredList();
    Task<> RecoverProfiles();

    Task<> FindGuest();
    Task<bool> SaveProfile(ProfilePtr profile);
    Task<bool> AddProfileToAWS(ProfilePtr profile);
    void SetLocalProfile(ProfilePtr profile);
    void SaveProfilesLocal() const;

    void OpenView(ProfileView& viewToOpen);
    void ToggleOtherCanvases(bool show);

    Task<> OnLoginSuccess();
    Task<> FetchProfiles();
    void OnDeepLinkSuccess();
    void UpdateUserInfo();

    Ref<ProfileView> activeView;
    Ref<ProfileView> previousView;
    Busy cloudCalls = std::make_shared<char>();
};

}  // namespace Kuvo::Profile

using Kuvo::Profile::PlayerProfileManager;
