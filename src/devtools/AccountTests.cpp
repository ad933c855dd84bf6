/*
 * Builds three developer screens that try out accounts, cloud profiles and local statistics by
 * hand. Each Add function puts a test component on a screen, gives it the running game's own
 * services and ties buttons to its methods. The account and cloud screens mostly just make the
 * calls, while the statistics screen also compares results and logs an error for each mismatch.
 * That last screen works on the live statistics manager, so it remembers whose data was active
 * when it opened and puts it back when it closes.
 */
#include "devtools/AccountTests.h"

#include "framework/utils/EnumNames.h"
#include "platform/Platform.h"
#include "profiles/PlayerProfileManager.h"
#include "shell/MainGameManager.h"

namespace Kuvo {

using namespace Profile;

// Sign-in

void TestAwsAuthentication::OnEnabled() {
    // The screen opens as signed out whatever the authenticator's state is; only the results of
    // its own buttons change it.
    ShowSignedIn(false);
    signupSuccess->SetActive(false);
}

void TestAwsAuthentication::ShowSignedIn(bool isSignedIn) {
    unauthInterface->SetActive(!isSignedIn);
    authInterface->SetActive(isSignedIn);
}

Task<> TestAwsAuthentication::Register() {
    const auto result = co_await awsAuthenticator->Signup(registerEmail->Value(), registerPassword->Value());
    // Signing up does not switch to the signed-in group: the user still has to log in.
    if (result.success) signupSuccess->SetActive(true);
}

Task<> TestAwsAuthentication::LogIn() {
    const auto result = co_await awsAuthenticator->Login(loginEmail->Value(), loginPassword->Value());
    if (result.success) ShowSignedIn(true);
}

Task<> TestAwsAuthentication::LogInAnon() {
    if ((co_await awsAuthenticator->AnonymousAuth()).success) ShowSignedIn(true);
}

void TestAwsAuthentication::LogInWeb() {
    // Only opens the page. The sign-in is completed here by UseGrantCode, with the code typed into
    // its field.
    Platform::Current().desktop->OpenLink(awsAuthenticator->GetLoginUrl());
}

Task<> TestAwsAuthentication::UseGrantCode() {
    if (co_await awsAuthenticator->CallCodeExchangeEndpoint(grantCode->Value())) ShowSignedIn(true);
}

Task<> TestAwsAuthentication::LogOut() {
    if (co_await awsAuthenticator->SignOut()) ShowSignedIn(false);
}

Task<> TestAwsAuthentication::ForgotPassword() {
    co_await awsAuthenticator->ForgotPassword(loginEmail->Value());
}

Task<> TestAwsAuthentication::ForgotPasswordConfirm() {
    // There is no field of its own for the new password: the one for logging in is read, along
    // with its e-mail.
    co_await awsAuthenticator->ResetPassword(loginEmail->Value(), loginPassword->Value(),
                                             forgotPasswordCode->Value());
}

Object& AddAccountTestScreen(Object& parent) {
    DevScreen screen(parent, "AccountTest", "Account");
    auto& test = screen.Root().Add<TestAwsAuthentication>();
    // The game manager and its profile manager must exist before this screen is built.
    test.awsAuthenticator = MainGameManager::Instance->ppm->awsAuthenticator;
    Object& signedOut = screen.AddGroup("signed out");
    Object& signedIn = screen.AddGroup("signed in");
    test.unauthInterface = signedOut;
    test.authInterface = signedIn;
    // The operation's type is left open because LogInWeb returns nothing while the others return a
    // task. The button does not wait for that task.
    const auto add = [&](const char* text, auto operation, Object& group) {
        screen.AddButton(text, [&test, operation] { (test.*operation)(); }, &test, &group);
    };
    test.registerEmail = screen.AddField("Sign-up e-mail", false, &signedOut);
    test.registerPassword = screen.AddField("Sign-up password", true, &signedOut);
    add("Register", &TestAwsAuthentication::Register, signedOut);
    add("Guest", &TestAwsAuthentication::LogInAnon, signedOut);
    test.loginEmail = screen.AddField("E-mail", false, &signedOut);
    test.loginPassword = screen.AddField("Password", true, &signedOut);
    add("Log in", &TestAwsAuthentication::LogIn, signedOut);
    add("Web login", &TestAwsAuthentication::LogInWeb, signedOut);
    test.grantCode = screen.AddField("Grant code", false, &signedOut);
    add("Use code", &TestAwsAuthentication::UseGrantCode, signedOut);
    test.forgotPasswordCode = screen.AddField("Reset code", true, &signedOut);
    add("Forgot", &TestAwsAuthentication::ForgotPassword, signedOut);
    add("Reset", &TestAwsAuthentication::ForgotPasswordConfirm, signedOut);
    test.signupSuccess = screen.AddNote("Signed up", &signedOut).object();
    add("Log out", &TestAwsAuthentication::LogOut, signedIn);
    return screen.Root();
}

// Cloud profiles

ProfilePtr TestAwsApiGateway::GetProfile(const std::string& name, const std::string& birthDate) {
    // The id stays empty, which marks the profile as new until a save fills it in.
    return std::make_shared<PlayerProfile>(PlayerProfile{.avatar = "",
                                                         .playerName = name,
                                                         .gender = Gender::Female,
                                                         .language = Language::Russian,
                                                         .birthDate = birthDate,
                                                         .type = ProfileType::School});
}

Task<> TestAwsApiGateway::CallUsersApiPost() {
    profile = GetProfile("asdasd", "08/08/2000");
    profile2 = GetProfile("teineprofiil", "01/01/1999");
    // The steps below use their own references: another press replaces both members while this run
    // is still waiting for a reply.
    const ProfilePtr first = profile, second = profile2;
    if (!co_await apiGateway->SaveProfile(first)) co_return;
    // The first save has stored an id, so the second one sends a changed name for a known profile.
    // A failure at any step ends the run.
    first->playerName = "bsdbsd";
    if (!co_await apiGateway->SaveProfile(first)) co_return;
    co_await apiGateway->SaveProfile(second);
}

Task<> TestAwsApiGateway::CallUsersApiGet() {
    // Does nothing until Post has been pressed. The reply is not used here; the gateway's log
    // shows how the call went.
    if (profile) co_await apiGateway->GetProfile(profile->id);
}

Task<> TestAwsApiGateway::CallUsersApiGetAll() {
    if (profile) co_await apiGateway->GetAllUserProfiles();
}

Task<> TestAwsApiGateway::CallUsersApiDelete() {
    // The member keeps the deleted profile and its id, so a Get afterwards asks for one that is
    // gone.
    if (profile) co_await apiGateway->DeleteProfile(profile->id);
}

Object& AddRestTestScreen(Object& parent) {
    DevScreen screen(parent, "RestTest", "Cloud profiles");
    auto& test = screen.Root().Add<TestAwsApiGateway>();
    test.apiGateway = MainGameManager::Instance->ppm->userProfileApiGateway;
    screen.AddNote("Posts two profiles, then reads and deletes the first");
    const auto add = [&](const char* text, auto operation) {
        // One handler fits all four buttons, and none of them waits, so a second call can start
        // before the first has ended.
        screen.AddButton(text, [&test, operation] { (test.*operation)(); }, &test);
    };
    add("Post", &TestAwsApiGateway::CallUsersApiPost);
    add("Get", &TestAwsApiGateway::CallUsersApiGet);
    add("Get all", &TestAwsApiGateway::CallUsersApiGetAll);
    add("Delete", &TestAwsApiGateway::CallUsersApiDelete);
    return screen.Root();
}

// Local statistics

ProfilePtr TestProfileData::TestProfile(std::string id) {
    // Only the id is set, since the statistics are found by it.
    return std::make_shared<PlayerProfile>(PlayerProfile{.id = std::move(id)});
}

// Gives the empty text when no statistics are active.
std::string TestProfileData::ActiveProfileId() const {
    const auto& data = playerProfileDataManager->ActiveProfileData();
    return data ? data->profileId : std::string();
}

const GameSettings* TestProfileData::TestGame() const {
    // The game now open is preferred, then the first one of the menu's language. Null means that
    // there is none to test with.
    if (gm->currentGameSettings) return gm->currentGameSettings;
    const std::vector<GameSettings*> games = gm->appSettings->menuLocaleSettings.GetAllGameSettings();
    return games.empty() ? nullptr : games.front();
}

void TestProfileData::OnEnabled() {
    childProfile = MainGameManager::Instance->ppm->context.activeProfile;
    // The child counts only if its own statistics are the active ones. Otherwise it is forgotten,
    // and closing the screen leaves none active. This has to be settled before the test data below
    // is made.
    if (childProfile && ActiveProfileId() != childProfile->id) childProfile = nullptr;
    testProfile1 = TestProfile("test-1-1");
    playerProfileDataManager->CreateNewProfileData(*testProfile1);
    testProfile2 = TestProfile("test-1-2");
    // No data is created here for the second profile, so "Select 2" can try a profile that has
    // none yet.
    testProfiles = {testProfile1, testProfile2};
}

void TestProfileData::OnDisabled() {
    if (!playerProfileDataManager) return;
    // The child's data is made active again, or none is, before the deletions, so that no test
    // profile is the active one while its data is removed.
    if (childProfile) {
        playerProfileDataManager->LoadProfileDataToActive(*childProfile);
    } else {
        playerProfileDataManager->ClearActiveProfileData();
    }
    for (const ProfilePtr& profile : testProfiles) playerProfileDataManager->DeleteProfileData(profile->id);
    testProfiles.clear();
    Log::Info("TestProfileData: The test profiles are gone, and {} statistics are active",
              childProfile ? "the child's" : "no");
}

void TestProfileData::TestCreateProfile() {
    // The counter keeps the ids apart: at 4 this makes "test-1-cr-4", and the next press uses 5.
    // The round test draws from the same counter.
    const ProfilePtr profile = TestProfile("test-1-cr-" + std::to_string(idCounter++));
    playerProfileDataManager->CreateNewProfileData(*profile);
    testProfiles.push_back(profile);
}

void TestProfileData::SelectProfile(const ProfilePtr& profile) {
    playerProfileDataManager->LoadProfileDataToActive(*profile);
    // Loading must also make the data active. Success logs nothing.
    TestEqualityString(profile->id, ActiveProfileId(), "Profile select failure");
}

void TestProfileData::TestSelectProfile1() {
    SelectProfile(testProfile1);
}

void TestProfileData::TestSelectProfile2() {
    SelectProfile(testProfile2);
}

void TestProfileData::TestDeleteProfile() {
    // This profile has its own fixed id and is removed at once, so it need not join the list that
    // closing clears. Nothing is compared here.
    const ProfilePtr profile = TestProfile("test-1-dl");
    playerProfileDataManager->CreateNewProfileData(*profile);
    playerProfileDataManager->DeleteProfileData("test-1-dl");
}

void TestProfileData::TestGameRoundData() {
    // Looked up before anything is created, so a missing game leaves no data behind.
    const GameSettings* game = TestGame();
    if (!TestNotNull(game, "game failure")) return;
    const ProfilePtr profile = TestProfile("test-1-gr-" + std::to_string(idCounter++));
    // Listed before the first check, because an early return leaves the removal to OnDisabled.
    testProfiles.push_back(profile);
    PlayerProfileDataManager& ppdm = *playerProfileDataManager;
    ppdm.CreateNewProfileData(*profile);

    // From here the calls follow a real run: an app session holds game sessions, and these hold
    // rounds. The sessions have to land in the new profile's data, so the test relies on its being
    // active after CreateNewProfileData.
    ppdm.StartAppSession();
    ppdm.StartGameSession(*game, {}, false);
    ppdm.StartGameSessionRound();
    // The three numbers are far apart, so mixed-up fields would show, and each goes up by one in
    // the second round, so swapped rounds would too.
    ppdm.EndGameSessionRound(10, 21, 123);
    ppdm.StartGameSessionRound();
    ppdm.EndGameSessionRound(11, 22, 124);
    ppdm.EndGameSession(GameSessionStatus::Finished);
    // This session gets no rounds and no EndGameSession. The app session ends around it, which is
    // why it is expected to be Unfinished below.
    ppdm.StartGameSession(*game, "game-1", true);
    ppdm.EndAppSession();
    // Dropping the data and loading it again makes the checks look at what loading brings back,
    // not at the objects just filled.
    ppdm.ClearActiveProfileData();
    ppdm.LoadProfileDataToActive(*profile);

    const auto& data = ppdm.ActiveProfileData();
    if (!TestNotNull(data, "profile data failure")) return;
    TestEqualityString(profile->id, data->profileId, "profileId failure");
    // An empty list is turned into null, so one check covers both a missing session and an empty
    // pointer.
    if (!TestNotNull(data->localAppSessions.empty() ? nullptr : data->localAppSessions.front(),
                     "app session failure"))
        return;
    const GameSessions& sessions = data->localAppSessions.front()->gameSessions;
    // Exactly two are needed before both are taken by index. Checks that guard an access end the
    // test; the others log and go on.
    if (!TestEqualityInt(2, static_cast<int>(sessions.size()), "game sessions count failure")) return;
    // Both sessions are of the one game: "game-1" is only the second one's previous game.
    const GameSession& first = *sessions[0];
    TestEqualityString(game->productId, first.gameId, "gameId failure");
    // Statuses are compared by name, so that a mismatch is readable in the log.
    TestEqualityString(Utils::NameOf(GameSessionStatus::Finished), Utils::NameOf(first.status),
                       "game status failure");
    if (TestEqualityInt(2, static_cast<int>(first.rounds.size()), "rounds count failure")) {
        for (int i = 0; i < 2; ++i) {
            // For i = 1 the expected values are 11, 22 and 124, as given to the second
            // EndGameSessionRound.
            const GameSessionRound& round = first.rounds[i];
            TestEqualityInt(10 + i, round.correctAnswersCount, "Correct answers count failure");
            TestEqualityInt(21 + i, round.incorrectAnswersCount, "Incorrect answers count failure");
            TestEqualityInt(123 + i, round.totalClicksCount, "Total clicks count failure");
        }
    }
    const GameSession& second = *sessions[1];
    TestEqualityString(game->productId, second.gameId, "gameId failure");
    TestEqualityString("game-1", second.previousGameId, "previousGameId failure");
    TestEqualityString(Utils::NameOf(GameSessionStatus::Unfinished), Utils::NameOf(second.status),
                       "game status failure");
    // Comes even after mismatches, so it tells only that the test got to its end; the errors above
    // it tell the result.
    Log::Info("TestProfileData: The game round checks have run");
}

bool TestProfileData::TestEqualityString(const std::string& expectedValue, const std::string& actualValue,
                                         const std::string& errorMessage) {
    // The result is returned for callers that must not go on after a mismatch; many ignore it and
    // rely on the log.
    if (expectedValue == actualValue) return true;
    Log::Error("{}. Expected value {}. Actual value {}", errorMessage, expectedValue, actualValue);
    return false;
}

bool TestProfileData::TestEqualityInt(int expectedValue, int actualValue, const std::string& errorMessage) {
    // Numbers are compared as text, which keeps a single form of error message.
    return TestEqualityString(std::to_string(expectedValue), std::to_string(actualValue), errorMessage);
}

// Takes whatever can be tested as a condition, here both plain and shared pointers.
template <class T>
bool TestProfileData::TestNotNull(const T& value, const std::string& errorMessage) {
    if (value) return true;
    Log::Error("{}. Null value", errorMessage);
    return false;
}

Object& AddProfileDataTestScreen(Object& parent) {
    DevScreen screen(parent, "ProfileDataTest", "Profile data");
    auto& test = screen.Root().Add<TestProfileData>();
    test.gm = *MainGameManager::Instance;
    // This is the game's own statistics manager, not a copy, hence the restoring in OnDisabled.
    test.playerProfileDataManager = MainGameManager::Instance->ppm->ppdm;
    screen.AddNote("Test profiles' statistics, removed on close");
    const auto add = [&](const char* text, void (TestProfileData::*operation)()) {
        screen.AddButton(text, [&test, operation] { (test.*operation)(); }, &test);
    };
    add("Create", &TestProfileData::TestCreateProfile);
    add("Delete", &TestProfileData::TestDeleteProfile);
    add("Select 1", &TestProfileData::TestSelectProfile1);
    add("Select 2", &TestProfileData::TestSelectProfile2);
    add("Game round", &TestProfileData::TestGameRoundData);
    return screen.Root();
}

}  // namespace Kuvo
