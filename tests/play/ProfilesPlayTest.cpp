/*
 * Plays through the children's profiles and the parent's account as a family would: making,
 * editing and deleting children, reading their results, signing up and signing in. Tests act
 * through the forms, then compare three places: the profile context in memory, the files on disk
 * and the local backend's database. Wire stands between app and backend, where a test can cut the
 * line, hold replies or make them up. Launch may be called again within a test, which restarts the
 * app on the same data and shows what outlives a restart.
 */
#include <gmock/gmock.h>

#include "engine/ui/InputField.h"
#include "localcloud/Database.h"
#include "localcloud/LocalCloud.h"
#include "localization/I18n.h"
#include "platform/ScriptedDesktop.h"
#include "profiles/PlayerProfileManager.h"
#include "profiles/account/PlayerProfileLoginView.h"
#include "support/PlayTest.h"
#include "support/Wire.h"

using Kuvo::Profile::ProfileList;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* EMAIL = "parent@example.com";
constexpr const char* PASSWORD = "first password";

struct ProfilesPlay : PlayTest {
    // Outside the editions whose first start ends with the profiles, their button comes with the next start.
    void Launch(const std::string& edition = "English") {
        // Asked before the start, which may itself write the preferences. A first start that shows
        // neither the profile button nor the profiles is followed by a second one.
        const bool isFirstStart = !data.Has("preferences.json");
        Start(edition);
        if (isFirstStart && !CanPress("ProfileButton") && !Shell().ppm->IsViewOpen()) Start(edition);
        wire.Attach();
    }

    Kuvo::Profile::PlayerProfileContext& Context() { return Shell().ppm->context; }
    // Looks for the text in the language now in use, so the tests name keys and work in any
    // edition.
    bool Says(const char* key) { return ShowsText(I18n::GetText(key)); }
    void AwaitText(const std::string& text) {
        Await("the text " + text, [&] { return ShowsText(text); });
    }

    void Press(const std::vector<std::string>& names) {
        for (const std::string& name : names) Tap(name);
        Wait(0.5f);
    }

    // Replaces what the field holds, a key at a time.
    void Fill(const std::string& field, const std::string& text) {
        Tap(field);
        while (!Target(field).object->Get<InputField>().Value().empty()) Input().Press(Key::Backspace);
        for (const char key : text) driver->Type({&key, 1});
    }

    // Leaves the form open and unsaved, so a test can still change the avatar or look at the save
    // button.
    void FillForm(const std::string& name) {
        Tap("NewProfile");
        Fill("Name", name);
        Fill("BirthDate", "01022020");
        Press({"Gender", "Gender1", "Language", "Language0", "PlayLocation", "PlayLocation1"});
    }

    void MakeChild(const std::string& name) {
        FillForm(name);
        Press({"SaveProfile"});
    }

    // A question mark after the name marks a child without an id, which is one that the backend
    // has not taken yet.
    std::vector<std::string> Children() {
        std::vector<std::string> names;
        for (const auto& child : Context().localProfiles.profiles)
            names.push_back(child->playerName + (child->id.empty() ? "?" : ""));
        return names;
    }

    // Reads the backend's own database file, past the app, so it shows what really arrived there.
    // No value gives an empty string.
    std::string Stored(const char* sql) {
        return StandIn::Database(data.path / LocalCloud::DATABASE_FILE).Value(sql).value_or("");
    }

    // Leaves as soon as the first round is open, so the visit counts as an unfinished play.
    void VisitAGame() {
        Open("tap_number");
        Await("the first round", [this] { return Running().canPlay; });
        LeaveGame();
    }

    // Plays "tap the number" to its end with one mistake, and answers the number that was missed.
    std::string PlayWithOneMistake() {
        auto& game = Open("tap_number");
        std::string missed;
        for (int round = 0; round < game.SESSION_COUNT;) {
            Await("a question", [&] { return game.canPlay; });
            // The size of the literal is 7 because it includes the closing zero, and this also
            // skips the dot after the word: "number.4" leaves "4".
            const std::string asked = game.sessionStartClip.Name().substr(std::size("number"));
            const bool errs = missed.empty();
            // Without a mistake to make, the card that matches is tapped; for the mistake, the
            // first that differs. canPlay ends the loop after the tap, so that no second card is
            // tried in the same go.
            for (int place = 0; place < 4 && game.canPlay; ++place) {
                const Seen card = Target(fmt::format("answer {}", place));
                if ((card.object->FindBelow<Text>()->text == asked) != errs) driver->Tap(card.Center());
            }
            // The wrong answer does not advance the count, so the loop still gives a right answer
            // for each round of the game.
            errs ? void(missed = asked) : void(++round);
        }
        AwaitEndScreen();
        return missed;
    }

    // Needs the profiles in view with the button for a new account. The terms must be agreed to
    // before the account is made.
    void SignUp() {
        Tap("CreateAccount");
        Fill("SignUpEmail", EMAIL);
        Fill("SignUpPassword", PASSWORD);
        Fill("SignUpRepeat", PASSWORD);
        Press({"SignUpConfirm", "TermsAdult", "TermsAgree", "TermsAccept", "AccountCreatedConfirm"});
    }

    void SignIn(const std::string& password) {
        Fill("LoginEmail", EMAIL);
        Fill("LoginPassword", password);
        Press({"LoginConfirm"});
    }

    // An Estonian start, with an account that holds Mia.
    void LaunchSignedIn() {
        Launch("Estonian");
        Tap("ProfileIntroConfirm");
        MakeChild("Mia");
        SignUp();
    }

    Wire wire;
};

TEST_F(ProfilesPlay, AGuestMakesAProfilePlaysAndSeesTheResultsAfterARestart) {
    Launch();
    Press({"ProfileButton", "ProfileIntroConfirm"});
    EXPECT_FALSE(CanPress("SignIn"));
    FillForm("Mia");
    Press({"ChangeAvatar", "Avatar:emoji/panda", "SaveProfile", "SelectorBack"});
    EXPECT_TRUE(ShowsPicture("emoji/panda"));
    // The id is given when the profile is saved, so it is read back and built into the expected
    // text. That text pins the stored format whole, down to the order of its fields.
    const std::string id = Context().activeProfile->id;
    EXPECT_EQ(Prefs().GetString("PlayerProfiles"),
              R"({"profiles":[{"id":")" + id +
                  R"(","avatar":"emoji/panda","playerName":"Mia","gender":1,"language":1,)"
                  R"("birthDate":"01/02/2020","type":1,"isAnonymous":false,"favouriteGames":[]}]})");

    const std::string missed = PlayWithOneMistake();
    // A round with one mistake counts half. With 10 rounds that is (1000 - 50) / 10 = 95%, in
    // whole numbers.
    const std::string score =
        fmt::format("{}%", (100 * Running().SESSION_COUNT - 50) / Running().SESSION_COUNT);
    Tap("game statistics");
    AwaitText(score);
    Press({"StatsBack"});
    EXPECT_TRUE(CanPress("ProfileButton"));

    Launch();
    VisitAGame();  // The child is remembered.
    Press({"ProfileButton", "Profile1Stats"});
    EXPECT_TRUE(ShowsText(score));
    EXPECT_TRUE(ShowsPicture("ui/minus"));
    // The newest play comes first. The second row is therefore the finished game with its mistake,
    // and the first is the short visit, which has none to show.
    Press({"StatsRow2"});
    for (const std::string& figure : {std::string("2x"), std::string("1x"), missed + "\n"})
        EXPECT_TRUE(ShowsText(figure)) << figure;
    Press({"StatsBack", "StatsRow1"});
    EXPECT_FALSE(Says("StatsMistakes"));
    EXPECT_EQ(Stored("SELECT group_concat(body ->> 'status') FROM game_sessions"), "Finished,Unfinished");
}

// A grown-up reads the detail at a glance: its cards reach down the whole sheet, with or without mistakes.
TEST_F(ProfilesPlay, TheDetailFillsItsSheetAndPraisesAPlayWithoutMistakes) {
    for (const char* edition : {"English", "Estonian"}) {
        SCOPED_TRACE(edition);
        // Comparing with a std::string compares the letters; two plain literals would be compared
        // by address.
        edition == std::string("English") ? void(Launch()) : LaunchSignedIn();
        // The Estonian launch has made a child already, while the English one leaves none.
        if (!Context().activeProfile) AddChild("Mia");
        VisitAGame();
        const std::string missed = PlayWithOneMistake();
        LeaveGame();
        Shell().ppm->OpenStatsView();
        const std::string iso = FiledSessions().front()->endTime.ToIso8601();
        // Takes day, month and year from places 8, 5 and 0 of the year-first text.
        const std::string dayFirst = iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
        AwaitText(dayFirst);

        const float screen = Scenes().screenSize.y;
        // The game with the mistake was played last and so stands in the first row, with the visit
        // below it.
        Press({"StatsRow1"});
        EXPECT_TRUE(ShowsText(missed + "\n"));
        EXPECT_TRUE(ShowsText(dayFirst)) << "the date of the play whose mistakes these are";
        for (const Seen& picture : Sight::Take().pictures) {
            if (picture.name == "emoji/thinking-face") EXPECT_GT(picture.Center().y, screen * 0.7f);
        }
        Press({"StatsBack", "StatsRow2"});
        EXPECT_FALSE(Says("StatsMistakes"));
        EXPECT_TRUE(Says("StatsNoMistakes"));
        EXPECT_TRUE(ShowsPicture("emoji/party-popper"));
        EXPECT_TRUE(ShowsText("2x")) << "both plays of the game";
        // The app must be closed before its data goes. With the folder empty, the next edition
        // begins with a true first start.
        Quit();
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directory(data.path);
    }
}

TEST_F(ProfilesPlay, ChildrenAreEditedSwitchedAndDeletedWithoutTouchingEachOther) {
    Launch();
    Press({"ProfileButton", "ProfileIntroConfirm", "SelectorBack"});
    EXPECT_TRUE(Says("ProfileNotSelectedText"));
    Press({"ProfileNotSelectedConfirm", "Skip", "SkipConfirm", "ProfileButton"});
    MakeChild("Mia");
    MakeChild("Tom");
    Tap("Profile1Edit");
    Fill("Name", "Maria");
    // The day comes first, so this has 13 as its month and must be refused. The corrected date is
    // typed with its slashes, which the field takes as well.
    Fill("BirthDate", "01132020");
    Press({"SaveProfile"});
    EXPECT_TRUE(Says("ProfileBirthDateError"));
    Fill("BirthDate", "01/12/2020");
    Press({"SaveProfile", "Profile2"});
    EXPECT_THAT(Children(), ElementsAre("Maria", "Tom"));

    VisitAGame();
    Press({"ProfileButton", "PlayTogether", "PlayTogetherConfirm"});
    EXPECT_TRUE(ShowsPicture("profiles/together"));
    VisitAGame();
    // One visit was made as Tom and one while playing together. The second files nothing.
    EXPECT_EQ(FiledSessions().size(), 1u);

    // The path is built before the deletion, which leaves no active profile to take the id from.
    const std::string tomsFile = "ProfileData/kuvo_profile_" + Context().activeProfile->id + ".dat";
    Press({"ProfileButton", "Profile2Edit", "DeleteProfile", "DeleteProfileConfirm"});
    EXPECT_FALSE(Shell().ppm->HasActiveProfile());
    EXPECT_FALSE(data.Has(tomsFile));
    // The backend must have forgotten Tom and his play as well, while the other child stays.
    EXPECT_EQ(Stored("SELECT group_concat(body ->> 'name') FROM profiles"), "Maria");
    EXPECT_EQ(Stored("SELECT count(*) FROM game_sessions"), "0");
}

TEST_F(ProfilesPlay, ALongRowOpensAtTheActiveChildAndScrollsWithoutChoosing) {
    Launch();
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) AddChild(name);
    Press({"ProfileButton"});
    // The last child added is the active one, so the row opens at its far end and the first card
    // is out of sight.
    EXPECT_FALSE(CanPress("NewProfile"));
    const Vec2 card = Target("Profile6").Center();
    // The drag begins on another child's card. It must move the row and not count as a tap, so G
    // stays active.
    driver->Drag(card, card + Vec2{400, 0}, 0.1f);
    Target("NewProfile");
    EXPECT_EQ(Context().activeProfile->playerName, "G");
}

TEST_F(ProfilesPlay, WhatWasMadeAndPlayedOfflineReachesTheBackendLater) {
    Launch();
    Press({"ProfileButton", "ProfileIntroConfirm"});
    MakeChild("Mia");
    wire.GoOffline();
    MakeChild("Tom");
    EXPECT_THAT(Children(), ElementsAre("Mia", "Tom?"));
    // Mia has an id and Tom has none, so what was made offline is both a child and a play, and
    // each has to be delivered later.
    Press({"Profile1"});
    VisitAGame();
    wire.holdsReplies = true;  // Not even a backend that never answers holds up the next choice.
    Press({"ProfileButton", "PlayTogether", "PlayTogetherConfirm"});
    EXPECT_TRUE(CanPress("ProfileButton"));
    // The database is still empty of plays, which proves that the one above waits on the device.
    EXPECT_EQ(Stored("SELECT count(*) FROM game_sessions"), "0");

    wire.Restore();
    wire.holdsReplies = false;
    Launch();
    Press({"ProfileButton", "Profile2"});
    // Tom has lost his question mark: the backend gave him an id after the restart, and the
    // waiting play has arrived too.
    EXPECT_THAT(Children(), ElementsAre("Mia", "Tom"));
    EXPECT_EQ(Stored("SELECT count(*) FROM game_sessions"), "1");
}

// Whatever is lost of the preferences and the copy of the list, every child who has played comes back.
TEST_F(ProfilesPlay, ADamagedPreferencesFileLosesNoChild) {
    Launch();
    Press({"ProfileButton", "ProfileIntroConfirm"});
    MakeChild("Mia");
    MakeChild("Tom");
    const std::string tom = Context().activeProfile->id;
    VisitAGame();
    // The app is closed first, so that it cannot write good files over the damaged ones. With
    // copyToo, the copy of the list and the last good preferences are broken as well, which leaves
    // no readable list on the device.
    const auto damage = [this](bool copyToo) {
        Quit();
        data.Write("preferences.json", "{\"PlayerProfiles\": [");
        if (!copyToo) return;
        data.Write(ProfileList::COPY_FILE, "{\"profiles\"");
        data.Write("preferences.last-good.json", "{\"PlayerProfiles\": [");
    };

    damage(false);
    Launch();
    EXPECT_THAT(Children(), ElementsAre("Mia", "Tom"));
    EXPECT_EQ(Context().activeProfile->id, tom) << "the one who played last";

    damage(true);
    Launch();
    // The names now have to come from the backend and may arrive after the launch, so they are
    // awaited and not checked at once.
    Await("the names from the cloud", [&] { return Children() == std::vector<std::string>{"Mia", "Tom"}; });
    // The unreadable copy is set aside under another name and not thrown away.
    EXPECT_TRUE(data.Has(std::string(ProfileList::COPY_FILE) + ".damaged"));

    damage(true);
    // Names under .invalid are reserved and never resolve, so this backend cannot be reached.
    options.configFile = data.Write("kuvo.conf", "api.url = https://backend.invalid");
    Launch();
    // With no child remembered, this start is a first one, which shows no profile button in English.
    if (!CanPress("ProfileButton")) Launch();
    ASSERT_EQ(Children().size(), 2u) << "known by their statistics alone, until the cloud answers";
    const auto& children = Context().localProfiles.profiles;
    // Without the saved list the order of the children is not certain, so Tom is found by his id.
    // The buttons count from 1, hence the added one.
    const auto place = std::ranges::find(children, tom, &Kuvo::Profile::PlayerProfile::id) - children.begin();
    Press({"ProfileButton", fmt::format("Profile{}", place + 1)});
    EXPECT_EQ(FiledSessions().size(), 1u) << "Tom's game";
}

TEST_F(ProfilesPlay, TheFormNeedsANetworkOnlyForABackendElsewhere) {
    options.configFile = data.Write("kuvo.conf", "api.url = https://backend.invalid");
    Launch();
    Platform::Current().Scripted().isNetworkReachable = false;
    Press({"ProfileButton", "ProfileIntroConfirm", "NewProfile"});
    EXPECT_TRUE(Says("ProfileNoInternetText"));

    // Without an address the backend is the local one, and the form must open although the network
    // is still reported as missing.
    options.configFile.clear();
    Launch();
    Platform::Current().Scripted().isNetworkReachable = false;
    Press({"ProfileButton", "ProfileIntroConfirm", "NewProfile"});
    Fill("Name", "Mia");
    Fill("BirthDate", "01022020");
    EXPECT_FALSE(CanPress("SaveProfile")) << "the lists have no choice yet";
}

TEST_F(ProfilesPlay, UnderTheChildLockEveryWayToTheSelectorLeadsThroughTheGate) {
    Launch();
    Shell().ppm->isChildLockEnabled = true;
    // The popup that asks for a profile is one way to the selector, the button below is the other.
    // Closing the gate must leave the selector shut, and passing it must open it.
    Shell().ppm->profileRequirementPopup->SetActive(true);
    Press({"ProfileRequiredConfirm", "GateClose"});
    EXPECT_FALSE(Shell().ppm->IsViewOpen());

    Press({"ProfileButton"});
    PassGate();
    Wait(0.5f);
    EXPECT_TRUE(Says("ProfileIntroText"));
}

TEST_F(ProfilesPlay, AParentSignsUpSignsOutResetsThePasswordAndGetsTheChildrenBack) {
    LaunchSignedIn();
    EXPECT_THAT(Children(), ElementsAre("Mia"));
    EXPECT_TRUE(ShowsText(EMAIL));

    // The account survives the restart, so Tom is added to it without another sign-in.
    Launch("Estonian");
    MakeChild("Tom");
    Press({"Profile1Stats", "StatsSignOut", "SignOutConfirm", "ProfileIntroConfirm", "SignIn"});
    EXPECT_THAT(Children(), IsEmpty());
    // Signing out also clears the device: neither the list nor the last child may remain in the
    // preferences.
    EXPECT_FALSE(Prefs().HasKey("PlayerProfiles") || Prefs().HasKey("LastProfileId"));
    EXPECT_EQ(data.Read(ProfileList::COPY_FILE), R"({"profiles":[]})") << "so that no loss brings them back";

    Tap("ForgotPassword");
    Fill("ForgotEmail", EMAIL);
    Press({"ForgotConfirm"});
    const std::string outbox = data.Read(LocalCloud::OUTBOX_FILE);
    // The message ends with the code and one more character, so the six before the last are taken.
    const std::string code = outbox.substr(outbox.size() - 7, 6);
    // Each attempt fails for one reason to be shown. In the first the repetition differs too, yet
    // the complaint about the format wins. The second differs in a capital letter alone. The third
    // has a good pair of passwords and a wrong code.
    for (const auto& [typedCode, password, repetition, complaint] :
         {std::tuple{code, "seven77", "other", "ProfileErrorPasswordFormat"},
          {code, "new password", "New password", "ProfileErrorPasswordMismatch"},
          {"wrong", "new password", "new password", "ProfileResetPasswordErrorInvalidCode"}}) {
        Fill("ResetCode", typedCode);
        Fill("ResetPassword", password);
        Fill("ResetRepeat", repetition);
        Press({"ResetConfirm"});
        EXPECT_TRUE(Says(complaint)) << complaint;
    }
    // The last attempt left a valid pair in the password fields, so the code is all that has to be
    // typed again.
    Fill("ResetCode", code);
    Press({"ResetConfirm"});

    // The old password must stop working before the new one is tried, which then brings back both
    // children.
    SignIn(PASSWORD);
    EXPECT_TRUE(Says("ProfileLoginErrorInvalid"));
    SignIn("new password");
    EXPECT_TRUE(CanPress("Profile2"));
    EXPECT_THAT(Children(), ElementsAre("Mia", "Tom"));
    EXPECT_FALSE(log.Holds(PASSWORD) || log.Holds("new password"));
}

// The log says which call ran and how it went, never who the child is.
TEST_F(ProfilesPlay, NoChildsNameOrBirthDateReachesTheLog) {
    Launch("Estonian");
    Tap("ProfileIntroConfirm");
    FillForm("Zelinda");
    Press({"SaveProfile"});
    SignUp();
    ASSERT_THAT(Children(), ElementsAre("Zelinda"));
    Tap("Profile1Edit");
    Fill("Name", "Ottilie");
    Press({"SaveProfile"});
    Launch("Estonian");  // The saved sign-in fetches the children again.
    Await("the children", [&] { return Children() == std::vector<std::string>{"Ottilie"}; });
    // Covers the first and the edited name, and the birth date as shown, as typed and with the
    // year first.
    for (const char* secret : {"Zelinda", "Ottilie", "01/02/2020", "01022020", "2020-02-01"})
        EXPECT_FALSE(log.Holds(secret)) << secret;
    // Shows that calls were logged at all, since an empty log would pass the checks above.
    EXPECT_TRUE(log.Holds("UserProfileApiGateway "));
}

TEST_F(ProfilesPlay, AFailedOrUnreadableCloudListLeavesTheChildrenAlone) {
    LaunchSignedIn();
    // The save meets an error from the backend, so Tom is kept on the device without an id.
    wire.Answer("/userprofiles/", {.status = 500});
    MakeChild("Tom");
    // Readable JSON with a good status, but with missing fields and values that do not fit. Like
    // the reply that is no JSON at all, it must not replace the children.
    const std::string odd =
        R"([{"id":"1","gender":"Male","language":"Other","type":"Home"},{"id":"2","gender":"?"}])";
    for (const std::string& reply : {std::string("<html>"), odd}) {
        wire.Answer("/userprofiles/", {.status = 200, .body = reply});
        Shell().ppm->Login(EMAIL, PASSWORD);
        Wait(1);
        EXPECT_THAT(Children(), ElementsAre("Mia", "Tom?"));
        EXPECT_TRUE(CanPress("NewProfile"));
    }

    wire.Restore();
    // The true backend answers again, and the restart must still show both children.
    Launch("Estonian");
    EXPECT_THAT(Children(), ElementsAre("Mia", "Tom?"));
}

TEST_F(ProfilesPlay, TheBrowserSignsInThroughAPageThatIsServedOnlyMeanwhile) {
    Launch("Estonian");
    Press({"ProfileIntroConfirm", "SignIn", "LoginGoogle", "TermsAdult", "TermsPrivacy"});
    EXPECT_FALSE(CanPress("TermsAccept"));
    // A reference, so the links opened later appear in it too: first the privacy page, then the
    // sign-in page.
    auto& opened = Platform::Current().Scripted().openedLinks;
    EXPECT_THAT(opened, ElementsAre(testing::EndsWith("privacy.html")));
    Press({"TermsAgree", "TermsAccept"});
    ASSERT_EQ(opened.size(), 2u);

    // Plays the part of the browser: sends one request, lets the app run until the reply is there
    // and gives back its status.
    const auto browse = [&](HttpRequest request) {
        const auto reply = Platform::Current().http.Send(std::move(request));
        Await("the page", [&] { return reply.IsDone(); });
        return reply.TakeResult().status;
    };
    EXPECT_EQ(browse({.url = opened[1]}), 200);
    EXPECT_EQ(browse({.url = Url::Parse(opened[1])->Origin() + "/ping"}), 404);
    // The account does not exist yet, so signing in is refused. The same form with the wish to
    // create one succeeds.
    EXPECT_EQ(browse(HttpRequest::FormPost(opened[1], {{"email", EMAIL}, {"password", PASSWORD}})), 401);
    EXPECT_EQ(browse(HttpRequest::FormPost(opened[1],
                                           {{"email", EMAIL}, {"password", PASSWORD}, {"create", "yes"}})),
              200);
    AwaitText(EMAIL);
    Target("SignedInAs");
    // A status of 0 means that no reply came: once the parent is signed in, the page is no longer
    // served.
    EXPECT_EQ(browse({.url = opened[1]}), 0);
}

// Switches on the object before its children and so on downwards, which brings panels and popups
// into view that are never open together in use.
void ShowAll(Object& object) {
    object.SetActive(true);
    for (Object* child : object.Children()) ShowAll(*child);
}

// An overflowing text or a missing glyph is a problem in the log.
TEST_F(ProfilesPlay, EveryTextFitsInEveryEdition) {
    for (const char* edition : {"English", "Estonian", "Hindi", "IndianEnglish", "Ukraine", "Sweden",
                                "Denmark", "Latvia", "Lithuania", "Poland"}) {
        Start(edition);
        PlayerProfileManager& manager = *Shell().ppm;
        manager.OpenProfileSelectView();
        ShowAll(manager.object());
        // The error messages share one label, so each is put there in turn and given a moment to
        // be laid out. The rest of the texts are in view already through ShowAll.
        for (const auto& [key, text] : I18n::Fields()) {
            if (!key.starts_with("Profile") || key.find("Error") == std::string::npos) continue;
            manager.accountLoginView->loginErrorMessage->text = text;
            Wait(0.02f);
        }
    }
}

}  // namespace
