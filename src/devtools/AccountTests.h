#pragma once

#include "cloud/backend/UserProfileApiGateway.h"
#include "devtools/DevScreen.h"
#include "profiles/PlayerProfileDataManager.h"

class GameHost;

namespace Kuvo {

// Signs up, in and out, as a guest and through the hosted login, and resets a password, with the app's
// own sign-in manager and whatever cloud the settings name.
class TestAwsAuthentication final : public Component {
public:
    Ref<AWS::AWSAuthenticator> awsAuthenticator;
    Ref<Object> unauthInterface, authInterface, signupSuccess;
    Ref<InputField> loginEmail, loginPassword, grantCode, forgotPasswordCode, registerEmail, registerPassword;

    Task<> Register();
    Task<> LogIn();
    Task<> LogInAnon();
    void LogInWeb();
    Task<> UseGrantCode();
    Task<> LogOut();
    Task<> ForgotPassword();
    Task<> ForgotPasswordConfirm();

private:
    void OnEnabled() override;
    void ShowSignedIn(bool isSignedIn);
};

// Creates, changes, reads, lists and deletes cloud profiles through the profile gateway.
class TestAwsApiGateway final : public Component {
public:
    Ref<AWS::UserProfileApiGateway> apiGateway;
    Profile::ProfilePtr profile, profile2;

    static Profile::ProfilePtr GetProfile(const std::string& name, const std::string& birthDate);
    Task<> CallUsersApiPost();
    Task<> CallUsersApiGet();
    Task<> CallUsersApiGetAll();
    Task<> CallUsersApiDelete();
};

// Records local statistics for test profiles, and checks what was kept. The checks log only their
// failures. When the screen closes, the child's own statistics are active again and the test profiles'
// files are gone.
class TestProfileData final : public Component {
public:
    Ref<Profile::PlayerProfileDataManager> playerProfileDataManager;
    Ref<GameHost> gm;
    Profile::ProfilePtr testProfile1, testProfile2;
    std::vector<Profile::ProfilePtr> testProfiles;
    int idCounter = 1;

    void TestCreateProfile();
    void TestSelectProfile1();
    void TestSelectProfile2();
    void TestDeleteProfile();
    void TestGameRoundData();

    // Each answers whether the values are equal, and logs an error when they are not.
    bool TestEqualityString(const std::string& expectedValue, const std::string& actualValue,
                            const std::string& errorMessage);
    bool TestEqualityInt(int expectedValue, int actualValue, const std::string& errorMessage);
    template <class T>
    bool TestNotNull(const T& value, const std::string& errorMessage);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    static Profile::ProfilePtr TestProfile(std::string id);
    void SelectProfile(const Profile::ProfilePtr& profile);
    // The game that the recorded sessions are of: the current one, else the catalogue's first.
    const GameSettings* TestGame() const;
    std::string ActiveProfileId() const;

    Profile::ProfilePtr childProfile;  // whose statistics were active when the screen opened
};

Object& AddAccountTestScreen(Object& parent);
Object& AddRestTestScreen(Object& parent);
Object& AddProfileDataTestScreen(Object& parent);

}  // namespace Kuvo
